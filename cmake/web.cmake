# The browser build (emscripten; scripts/web configures it): the libraries come from
# ORRERY_WEB_PREFIX, built there from Debian's sources; the header-only ones are the host's
# Debian packages, copied so that the compiler never sees the host's other headers. Neither
# the tests, the benchmarks nor the command-line tools are built.
set(ORRERY_WEB_PREFIX "" CACHE PATH "where scripts/web installed the libraries built for the browser")
if(NOT EXISTS "${ORRERY_WEB_PREFIX}/lib/libSDL2.a")
  message(FATAL_ERROR "ORRERY_WEB_PREFIX (${ORRERY_WEB_PREFIX}) has no libraries: build with scripts/web")
endif()

# The linker's JavaScript passes need Debian's acorn, which a node not from Debian does not
# look for by itself; so a hand-run `cmake --build` links as scripts/web does.
set(CMAKE_CXX_LINKER_LAUNCHER env NODE_PATH=/usr/share/nodejs)

# -Wshadow=local is g++'s spelling; emscripten's clang has no such option.
get_property(options DIRECTORY PROPERTY COMPILE_OPTIONS)
list(REMOVE_ITEM options -Wshadow=local)
set_property(DIRECTORY PROPERTY COMPILE_OPTIONS ${options})

# Emscripten catches no exceptions unless asked; the game relies on them. Its own SDL (the
# old one, a port) stays out of the way of the SDL2 built from source.
add_compile_options(-fexceptions -sUSE_SDL=0)
add_link_options(-fexceptions -sUSE_SDL=0)

# Its libc++ has coroutines only in their older experimental form (std::experimental): web/compat gives
# them the names of C++20's <coroutine>.
include_directories(BEFORE SYSTEM "${CMAKE_SOURCE_DIR}/web/compat")
# A routine hands over to the next by a tail call (symmetric transfer), which WebAssembly
# has as a feature of its own (in every current browser).
add_compile_options(-fcoroutines-ts -Wno-deprecated-experimental-coroutine -mtail-call)
add_link_options(-mtail-call)

set(host_headers "${CMAKE_BINARY_DIR}/host-headers")
foreach(folder nlohmann glm fmt stb)
  file(COPY "/usr/include/${folder}" DESTINATION "${host_headers}")
endforeach()

function(orrery_web_headers name)
  add_library(${name} INTERFACE IMPORTED)
  target_include_directories(${name} SYSTEM INTERFACE "${host_headers}" ${ARGN})
endfunction()
orrery_web_headers(nlohmann_json::nlohmann_json)
orrery_web_headers(glm::glm)
orrery_web_headers(fmt::fmt)
target_compile_definitions(fmt::fmt INTERFACE FMT_HEADER_ONLY=1)
add_library(Threads::Threads INTERFACE IMPORTED)  # the page runs on one thread

function(orrery_web_library name file)
  add_library(${name} STATIC IMPORTED)
  set_target_properties(${name} PROPERTIES IMPORTED_LOCATION "${ORRERY_WEB_PREFIX}/lib/${file}")
  target_include_directories(${name} SYSTEM INTERFACE ${ARGN})
endfunction()
set(include "${ORRERY_WEB_PREFIX}/include")
orrery_web_library(SQLite::SQLite3 libsqlite3.a "${include}")
orrery_web_library(orrery_web_sdl2 libSDL2.a "${include}/SDL2")
orrery_web_library(orrery_web_freetype libfreetype.a "${include}/freetype2")
orrery_web_library(orrery_web_harfbuzz libharfbuzz.a "${include}/harfbuzz")
orrery_web_library(orrery_web_fribidi libfribidi.a "${include}/fribidi")
target_compile_definitions(orrery_web_fribidi INTERFACE FRIBIDI_LIB_STATIC)
target_link_libraries(orrery_web_harfbuzz INTERFACE orrery_web_freetype)
# What the SDL backend links in place of the desktop's pkg-config packages.
set(ORRERY_STB_INCLUDE "${host_headers}/stb")
set(ORRERY_WEB_SDL_LIBRARIES orrery_web_sdl2 orrery_web_harfbuzz orrery_web_freetype orrery_web_fribidi)

set(ORRERY_MODULES engine orbits core app game bodies camera progression rewards services assets scenes)
foreach(module IN LISTS ORRERY_MODULES)
  add_subdirectory(${module})
endforeach()
add_subdirectory(web)
