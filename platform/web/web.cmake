# The browser build: the game's libraries, the web entry and the page, into web/ of the build folder.
file(GLOB GB_WEB_SOURCES CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/platform/web/*.cpp")
add_executable(gillbound_web ${GB_WEB_SOURCES})
target_link_libraries(gillbound_web PRIVATE gb_app)
target_compile_options(gillbound_web PRIVATE ${GB_WARNINGS})
set(GB_WEB_OUT "${CMAKE_BINARY_DIR}/web")
set_target_properties(gillbound_web PROPERTIES OUTPUT_NAME gillbound SUFFIX ".js"
  RUNTIME_OUTPUT_DIRECTORY "${GB_WEB_OUT}")
target_link_options(gillbound_web PRIVATE
  -sENVIRONMENT=web -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB -sEXIT_RUNTIME=0
  -sFORCE_FILESYSTEM=1 -lidbfs.js -sEXPORTED_RUNTIME_METHODS=FS,ccall
  # SDL's audio code calls helpers of emscripten's without asking for them (a file: CMake
  # would mangle their dollar signs).
  "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_SOURCE_DIR}/platform/web/sdl_helpers.json"
  "--pre-js=${CMAKE_SOURCE_DIR}/platform/web/storage.js"
  # The game's content, packed beside the WebAssembly and mounted as /content.
  "--preload-file=${CMAKE_SOURCE_DIR}/content@/content"
  # Link warnings count as errors, as compile warnings do.
  -Werror)
set_property(TARGET gillbound_web APPEND PROPERTY LINK_DEPENDS "${CMAKE_SOURCE_DIR}/platform/web/storage.js")

# The page around the game: copied as it is.
file(GLOB GB_WEB_PAGE CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/platform/web/page/*")
foreach(page_file ${GB_WEB_PAGE})
  get_filename_component(page_name "${page_file}" NAME)
  configure_file("${page_file}" "${GB_WEB_OUT}/${page_name}" COPYONLY)
endforeach()
file(GLOB_RECURSE GB_CONTENT_FILES CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/content/*")
set_property(TARGET gillbound_web APPEND PROPERTY LINK_DEPENDS ${GB_CONTENT_FILES})
