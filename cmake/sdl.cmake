# The desktop window backend on Debian's SDL2 family, and the font it draws texts with.

find_package(SDL2 REQUIRED CONFIG)
find_package(SDL2_image REQUIRED CONFIG)
find_package(SDL2_ttf REQUIRED CONFIG)
find_package(SDL2_mixer REQUIRED CONFIG)

slidelab_library(slidelab_sdl src/platform/sdl slidelab_engine SDL2::SDL2 SDL2_image::SDL2_image
  SDL2_ttf::SDL2_ttf SDL2_mixer::SDL2_mixer)

# DejaVu Sans from fonts-dejavu-core: fontconfig knows where it is; else the usual data
# folders under the system prefixes.
function(slidelab_find_font var file family)
  find_program(FC_MATCH fc-match)
  if(FC_MATCH)
    execute_process(COMMAND ${FC_MATCH} -f "%{file}" "${family}" OUTPUT_VARIABLE found
                    ERROR_QUIET)
    get_filename_component(found_name "${found}" NAME)
    if(found_name STREQUAL file AND EXISTS "${found}")
      set(${var} "${found}" CACHE FILEPATH "The font file ${file}")
      return()
    endif()
  endif()
  set(hints)
  foreach(prefix ${CMAKE_SYSTEM_PREFIX_PATH})
    list(APPEND hints ${prefix}/share/fonts/truetype/dejavu ${prefix}/share/fonts/dejavu)
  endforeach()
  find_file(${var} ${file} HINTS ${hints} NO_DEFAULT_PATH)
endfunction()

slidelab_find_font(SLIDELAB_FONT_REGULAR DejaVuSans.ttf "DejaVu Sans:style=Book")
slidelab_find_font(SLIDELAB_FONT_BOLD DejaVuSans-Bold.ttf "DejaVu Sans:style=Bold")
set(licence_hints)
foreach(prefix ${CMAKE_SYSTEM_PREFIX_PATH})
  list(APPEND licence_hints ${prefix}/share/doc/fonts-dejavu-core)
endforeach()
find_file(SLIDELAB_FONT_LICENCE copyright HINTS ${licence_hints} NO_DEFAULT_PATH)

set(font_outputs)
foreach(pair "SLIDELAB_FONT_REGULAR;DejaVuSans.ttf" "SLIDELAB_FONT_BOLD;DejaVuSans-Bold.ttf"
             "SLIDELAB_FONT_LICENCE;DejaVuSans-LICENSE.txt")
  list(GET pair 0 var)
  list(GET pair 1 name)
  if(NOT ${var})
    message(FATAL_ERROR "${name} not found: install fonts-dejavu-core (scripts/setup does)")
  endif()
  set(out ${SLIDELAB_BUILD_ASSETS_DIR}/fonts/${name})
  add_custom_command(OUTPUT ${out} COMMAND ${CMAKE_COMMAND} -E copy ${${var}} ${out}
                     DEPENDS ${${var}} COMMENT "Copying ${name} into the build's assets")
  list(APPEND font_outputs ${out})
endforeach()
add_custom_target(slidelab_fonts ALL DEPENDS ${font_outputs})
add_dependencies(slidelab_sdl slidelab_fonts)
target_compile_definitions(slidelab_sdl PUBLIC
  SLIDELAB_BUILD_ASSETS_DIR="${SLIDELAB_BUILD_ASSETS_DIR}")
