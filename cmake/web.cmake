# Settings of the Emscripten build (the web preset).

# The smallest code: the site's wasm is fetched and compiled before its first frame, and at
# -Oz it is a fifth smaller than at -O3 (gzipped) while a frame stays well within its time.
add_compile_options(-Oz)
# Link-time optimisation drops what no caller reaches across the libraries: about 5 % off
# the gzipped wasm.
add_compile_options(-flto)
add_link_options(-flto)
# With link-time optimisation the code is made at the link, so the link needs -Oz too (the
# build type's -O3 comes first on its line).
add_link_options(-Oz)

# Exceptions are caught in the code; the wasm form is the smallest and fastest.
add_compile_options(-fwasm-exceptions)
add_link_options(-fwasm-exceptions)

# The Emscripten toolchain hides Debian's nlohmann-json package config, and its header
# folder cannot be put on the include path whole (it would shadow the wasm libc headers):
# link only the library's folder into the build tree.
if(NOT SLIDELAB_NLOHMANN_JSON_DIR)
  execute_process(COMMAND dpkg -L nlohmann-json3-dev OUTPUT_VARIABLE json_files ERROR_QUIET)
  string(REGEX MATCH "[^\n]*/nlohmann/json\\.hpp" json_header "${json_files}")
  if(NOT json_header)
    message(FATAL_ERROR "nlohmann-json3-dev is missing: scripts/setup web installs it")
  endif()
  get_filename_component(json_dir "${json_header}" DIRECTORY)
  get_filename_component(json_dir "${json_dir}" DIRECTORY)
  set(SLIDELAB_NLOHMANN_JSON_DIR "${json_dir}" CACHE PATH "Folder holding nlohmann/json.hpp")
endif()
set(json_include "${CMAKE_BINARY_DIR}/web-include")
file(MAKE_DIRECTORY "${json_include}")
file(CREATE_LINK "${SLIDELAB_NLOHMANN_JSON_DIR}/nlohmann" "${json_include}/nlohmann" SYMBOLIC)
add_library(nlohmann_json_headers INTERFACE)
target_include_directories(nlohmann_json_headers SYSTEM INTERFACE "${json_include}")
add_library(nlohmann_json::nlohmann_json ALIAS nlohmann_json_headers)

# emcc's JS optimiser needs acorn, which Debian installs as a node module.
if(NOT DEFINED ENV{NODE_PATH})
  execute_process(COMMAND dpkg -L node-acorn OUTPUT_VARIABLE acorn_files ERROR_QUIET)
  string(REGEX MATCH "[^\n]*/acorn\n" acorn_dir "${acorn_files}")
  string(STRIP "${acorn_dir}" acorn_dir)
  if(acorn_dir)
    get_filename_component(SLIDELAB_NODE_PATH "${acorn_dir}" DIRECTORY)
  endif()
else()
  set(SLIDELAB_NODE_PATH "$ENV{NODE_PATH}")
endif()
if(NOT SLIDELAB_NODE_PATH)
  message(FATAL_ERROR "node-acorn is missing: scripts/setup web installs it")
endif()
set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env "NODE_PATH=${SLIDELAB_NODE_PATH}")
