# Settings of the browser build, made with Debian's emscripten (`emcmake cmake`; tools/web/build
# does it). SDL2 and Box2D come from the prefix that tools/web/build-deps fills.

# C++ exceptions cross the loaders, as on the desktop: the exception-enabled libraries.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)

# nlohmann's JSON is header-only: its one folder from the host, never the host's whole include path.
set(GB_WEB_HEADERS "${CMAKE_BINARY_DIR}/host-headers")
file(MAKE_DIRECTORY "${GB_WEB_HEADERS}")
file(CREATE_LINK /usr/include/nlohmann "${GB_WEB_HEADERS}/nlohmann" SYMBOLIC)
add_library(nlohmann_json INTERFACE)
target_include_directories(nlohmann_json SYSTEM INTERFACE "${GB_WEB_HEADERS}")
add_library(nlohmann_json::nlohmann_json ALIAS nlohmann_json)
