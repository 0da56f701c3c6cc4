# `cmake --install` lays the game out as a desktop game: the program in bin/, its resources
# in share/slidelab/ (found from the program's own place, so that the prefix may move), a
# desktop entry, hicolor icons, AppStream metadata and a manual page. SLIDELAB_INSTALL_ASSETS
# and the GNU folders come from the top CMakeLists.txt.

set(SLIDELAB_APP_ID app.slidelab.SlideLab)
# The date of PROJECT_VERSION, for the metadata's release list.
set(SLIDELAB_RELEASE_DATE 2027-01-03)

install(TARGETS slidelab RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# A stripped install (`--strip`, and the package) also drops the compiler's notes, as Debian's
# own strip does.
install(CODE "
  if(CMAKE_INSTALL_DO_STRIP)
    execute_process(COMMAND \"${CMAKE_STRIP}\" --remove-section=.comment --remove-section=.note
      \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/$<TARGET_FILE_NAME:slidelab>\"
      COMMAND_ERROR_IS_FATAL ANY)
  endif()")
install(DIRECTORY assets/ DESTINATION ${SLIDELAB_INSTALL_ASSETS})

# The window's fonts stay those of fonts-dejavu-core: links, relative under the same prefix
# (Debian's rule for links within /usr), else absolute so that a moved prefix keeps them.
if(SLIDELAB_BUILD_SDL)
  foreach(font SLIDELAB_FONT_REGULAR SLIDELAB_FONT_BOLD)
    get_filename_component(name ${${font}} NAME)
    install(CODE "
      set(folder \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${SLIDELAB_INSTALL_ASSETS}/fonts\")
      set(target \"${${font}}\")
      string(FIND \"\${target}/\" \"\${CMAKE_INSTALL_PREFIX}/\" at)
      if(at EQUAL 0)
        file(RELATIVE_PATH target \"\${CMAKE_INSTALL_PREFIX}/${SLIDELAB_INSTALL_ASSETS}/fonts\"
             \"\${target}\")
      endif()
      file(MAKE_DIRECTORY \"\${folder}\")
      message(STATUS \"Linking: \${folder}/${name} -> \${target}\")
      file(CREATE_LINK \"\${target}\" \"\${folder}/${name}\" SYMBOLIC)")
  endforeach()
endif()

set(packaging ${PROJECT_SOURCE_DIR}/packaging)
set(made ${CMAKE_BINARY_DIR}/packaging)

install(FILES ${packaging}/${SLIDELAB_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
configure_file(${packaging}/${SLIDELAB_APP_ID}.metainfo.xml
               ${made}/${SLIDELAB_APP_ID}.metainfo.xml @ONLY)
install(FILES ${made}/${SLIDELAB_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The manual page and the changelog are installed compressed, as Debian keeps them; -n
# leaves the time out, so that the same sources give the same files.
find_program(GZIP gzip REQUIRED)
function(slidelab_gzip source output)
  configure_file(${source} ${made}/${output} @ONLY)
  add_custom_command(OUTPUT ${made}/${output}.gz
    COMMAND ${GZIP} -9nkf ${made}/${output}
    DEPENDS ${made}/${output} COMMENT "Compressing ${output}")
  set(slidelab_gzipped ${slidelab_gzipped} ${made}/${output}.gz PARENT_SCOPE)
endfunction()
set(slidelab_gzipped)
slidelab_gzip(${packaging}/slidelab.6 slidelab.6)
slidelab_gzip(${packaging}/changelog changelog)
install(FILES ${made}/slidelab.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
# Named after the package, not the project.
install(FILES ${made}/changelog.gz ${packaging}/copyright
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/slidelab)

# What lintian says of the package that is as meant, with the reasons.
install(FILES ${packaging}/lintian-overrides DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides
        RENAME slidelab)

# The icon in the hicolor theme: the game's own SVG, and pictures of it at the usual sizes.
set(icon_source ${PROJECT_SOURCE_DIR}/assets/sprites/icon-app.svg)
install(FILES ${icon_source} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME ${SLIDELAB_APP_ID}.svg)
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
set(icon_outputs)
foreach(size 16 22 24 32 48 64 128 256 512)
  set(out ${made}/icons/${size}x${size}/${SLIDELAB_APP_ID}.png)
  add_custom_command(OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${made}/icons/${size}x${size}
    COMMAND ${RSVG_CONVERT} -w ${size} -h ${size} -o ${out} ${icon_source}
    DEPENDS ${icon_source} COMMENT "Drawing the ${size} px icon")
  list(APPEND icon_outputs ${out})
  install(FILES ${out} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
add_custom_target(slidelab_install_files ALL DEPENDS ${icon_outputs} ${slidelab_gzipped})
