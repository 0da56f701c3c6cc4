# The Emscripten toolchain of the emcc on the PATH (Debian's emscripten package), found
# without naming where it is installed.
find_program(SLIDELAB_EMCC emcc REQUIRED)
file(REAL_PATH "${SLIDELAB_EMCC}" emcc_real)
get_filename_component(emscripten_root "${emcc_real}" DIRECTORY)
if(NOT EXISTS "${emscripten_root}/cmake/Modules/Platform/Emscripten.cmake")
  message(FATAL_ERROR "emcc at ${emcc_real} has no cmake/Modules/Platform/Emscripten.cmake beside it")
endif()
include("${emscripten_root}/cmake/Modules/Platform/Emscripten.cmake")
