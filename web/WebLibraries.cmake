# The browser build's libraries: SDL2, SDL2_image and SDL2_ttf (with FreeType,
# HarfBuzz, libpng and zlib under them) as scripts/web-deps builds them into
# its prefix, given the names the desktop build gets from pkg-config, so the
# rest of the build is the same for both.
set(OUTWIT_WEB_PREFIX "" CACHE PATH "Where scripts/web-deps installed the browser's libraries")
if(NOT OUTWIT_WEB_PREFIX)
  message(FATAL_ERROR "The browser build needs -DOUTWIT_WEB_PREFIX=<prefix of scripts/web-deps>; scripts/web passes it")
endif()
list(APPEND CMAKE_FIND_ROOT_PATH "${OUTWIT_WEB_PREFIX}")
list(APPEND CMAKE_PREFIX_PATH "${OUTWIT_WEB_PREFIX}")

# Only these: emscripten's own sysroot has an SDL2 package that would fetch its port.
foreach(package SDL2 SDL2_image SDL2_ttf)
  find_package(${package} REQUIRED CONFIG PATHS "${OUTWIT_WEB_PREFIX}/lib/cmake/${package}"
    NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
endforeach()

add_library(PkgConfig::SDL2 INTERFACE IMPORTED)
target_link_libraries(PkgConfig::SDL2 INTERFACE SDL2::SDL2-static)
add_library(PkgConfig::SDL2_IMAGE INTERFACE IMPORTED)
target_link_libraries(PkgConfig::SDL2_IMAGE INTERFACE SDL2_image::SDL2_image-static
  "${OUTWIT_WEB_PREFIX}/lib/libpng16.a" "${OUTWIT_WEB_PREFIX}/lib/libz.a")
add_library(PkgConfig::SDL2_TTF INTERFACE IMPORTED)
target_link_libraries(PkgConfig::SDL2_TTF INTERFACE SDL2_ttf::SDL2_ttf-static
  "${OUTWIT_WEB_PREFIX}/lib/libharfbuzz.a" "${OUTWIT_WEB_PREFIX}/lib/libfreetype.a" "${OUTWIT_WEB_PREFIX}/lib/libz.a")
# SDL's headers are included as <SDL.h>, as pkg-config's flags give them.
target_include_directories(PkgConfig::SDL2 INTERFACE "${OUTWIT_WEB_PREFIX}/include/SDL2")

# The game runs on the browser's main thread; nothing needs a thread library.
add_library(Threads::Threads INTERFACE IMPORTED)

set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")
# Exceptions end a failing routine on the desktop too, so they stay on.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)
# Emscripten's SDL 1 headers are on by default; the game uses SDL2's, above.
add_compile_options(-sUSE_SDL=0)
add_link_options(-sUSE_SDL=0)

# The game's libraries refer to each other; emscripten's linker takes the
# same group markers as the desktop's.
set(CMAKE_CXX_LINK_GROUP_USING_RESCAN_SUPPORTED TRUE)
set(CMAKE_CXX_LINK_GROUP_USING_RESCAN "LINKER:--start-group" "LINKER:--end-group")
