# The Emscripten targets: the command line under node (the replay, checked against the
# native one) and the site.

# Under node with the real file system, so that it reads the same assets and scripts and
# writes the same dumps and preference files as the native program.
target_link_options(slidelab PRIVATE -sNODERAWFS=1 -sENVIRONMENT=node -sALLOW_MEMORY_GROWTH=1
  -sEXIT_RUNTIME=1 -sWASM_ASYNC_COMPILATION=0)

# The site: the browser backend and its entry, the game's text resources compiled into the
# wasm (a few KB, registered with the resources, so the page sets up no file system for them;
# the pictures and sounds are files of the site, loaded by the browser).
slidelab_library(slidelab_web_platform src/platform/web slidelab_engine)
set(web_assets "${CMAKE_CURRENT_SOURCE_DIR}/assets")
file(GLOB_RECURSE web_asset_files CONFIGURE_DEPENDS ${web_assets}/*)
file(GLOB_RECURSE web_text_files CONFIGURE_DEPENDS ${web_assets}/*.txt ${web_assets}/*.json)
find_package(Python3 REQUIRED COMPONENTS Interpreter)
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/embedded_texts.cpp
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_SOURCE_DIR}/tools/web/embed_texts.py
    ${web_assets} ${CMAKE_BINARY_DIR}/embedded_texts.cpp
  DEPENDS ${web_text_files} ${CMAKE_CURRENT_SOURCE_DIR}/tools/web/embed_texts.py
  COMMENT "Compiling the game's texts into the site")
add_executable(slidelab-web ${CMAKE_CURRENT_SOURCE_DIR}/src/app/web_main.cpp
  ${CMAKE_BINARY_DIR}/embedded_texts.cpp)
target_link_libraries(slidelab-web PRIVATE slidelab_web_platform slidelab_replay)
# emmalloc: the smaller allocator (some 3 KB of the gzipped wasm); swipe frames measure the same.
target_link_options(slidelab-web PRIVATE -sENVIRONMENT=web -sALLOW_MEMORY_GROWTH=1
  "-sEXPORTED_FUNCTIONS=_main,_malloc,_free,_slidelab_state,_slidelab_cell_center,_slidelab_button_center,_slidelab_buttons,_slidelab_feedback,_slidelab_make_level_start,_slidelab_make_level_step"
  "-sEXPORTED_RUNTIME_METHODS=UTF8ToString" -sINITIAL_MEMORY=33554432 -sFILESYSTEM=0 -sMALLOC=emmalloc)

# The level worker: the generator alone, making levels off the page's thread (and under node,
# for the parity test).
add_executable(slidelab-level-worker ${CMAKE_CURRENT_SOURCE_DIR}/src/app/level_worker_main.cpp)
target_link_libraries(slidelab-level-worker PRIVATE slidelab_levels)
target_link_options(slidelab-level-worker PRIVATE -sENVIRONMENT=worker,node -sALLOW_MEMORY_GROWTH=1
  "-sEXPORTED_FUNCTIONS=_main,_slidelab_answer_level_request" "-sEXPORTED_RUNTIME_METHODS=cwrap"
  -sFILESYSTEM=0)

# The sprites each scene draws, found by playing the scenes under node: the site packs each
# scene's pictures into one atlas from them.
add_executable(slidelab-scene-sprites ${CMAKE_CURRENT_SOURCE_DIR}/tools/web/scene_sprites.cpp)
target_link_libraries(slidelab-scene-sprites PRIVATE slidelab_replay)
target_link_options(slidelab-scene-sprites PRIVATE -sNODERAWFS=1 -sENVIRONMENT=node
  -sALLOW_MEMORY_GROWTH=1 -sEXIT_RUNTIME=1 -sWASM_ASYNC_COMPILATION=0)
find_program(SLIDELAB_SITE_NODE node REQUIRED)
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/scene_sprites.json
  COMMAND ${SLIDELAB_SITE_NODE} $<TARGET_FILE:slidelab-scene-sprites> > ${CMAKE_BINARY_DIR}/scene_sprites.json
  DEPENDS slidelab-scene-sprites ${web_asset_files}
  COMMENT "Listing the sprites each scene draws")

file(GLOB web_site_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/src/platform/web/site/*
  ${CMAKE_CURRENT_SOURCE_DIR}/src/platform/web/*.js)
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/site/index.html
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_SOURCE_DIR}/tools/web/build_site.py
    ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_BINARY_DIR} ${CMAKE_BINARY_DIR}/site
    ${CMAKE_BINARY_DIR}/scene_sprites.json
  DEPENDS slidelab-web slidelab-level-worker ${CMAKE_BINARY_DIR}/scene_sprites.json ${web_site_sources} ${web_asset_files}
    ${CMAKE_CURRENT_SOURCE_DIR}/tools/web/build_site.py
  COMMENT "Putting the site together in ${CMAKE_BINARY_DIR}/site")
add_custom_target(site ALL DEPENDS ${CMAKE_BINARY_DIR}/site/index.html)
