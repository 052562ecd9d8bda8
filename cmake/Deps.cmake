# Third-party libraries, all from Debian packages (scripts/install-deps installs them).
find_package(PkgConfig REQUIRED)
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(SDL2_MIXER REQUIRED IMPORTED_TARGET SDL2_mixer)
# MP3 decoding into samples the layer can time and offset (SDL2_mixer depends on it too).
pkg_check_modules(MPG123 REQUIRED IMPORTED_TARGET libmpg123)
pkg_check_modules(FREETYPE REQUIRED IMPORTED_TARGET freetype2)
pkg_check_modules(LIBZIP REQUIRED IMPORTED_TARGET libzip)
pkg_check_modules(SODIUM REQUIRED IMPORTED_TARGET libsodium)
# The web view's HTML5 parser.
pkg_check_modules(GUMBO REQUIRED IMPORTED_TARGET gumbo)
# Local notifications on the desktop go to the freedesktop notification service through it.
pkg_check_modules(LIBNOTIFY REQUIRED IMPORTED_TARGET libnotify)
find_package(CURL REQUIRED)
find_package(nlohmann_json 3 REQUIRED)
find_package(pugixml REQUIRED)
find_package(Threads REQUIRED)

# stb ships headers (and a prebuilt implementation) under /usr/include/stb.
find_path(STB_INCLUDE_DIR stb_image.h PATH_SUFFIXES stb REQUIRED)
add_library(stb_impl STATIC ${CMAKE_SOURCE_DIR}/cmake/stb_impl.c)
target_include_directories(stb_impl SYSTEM PUBLIC ${STB_INCLUDE_DIR})
set_target_properties(stb_impl PROPERTIES POSITION_INDEPENDENT_CODE ON)
# The JPEG writer shifts negative values by design; that third-party code is not ours to check.
target_compile_options(stb_impl PRIVATE -fno-sanitize=undefined)

find_library(MP3LAME_LIBRARY mp3lame REQUIRED)
find_path(MP3LAME_INCLUDE_DIR lame/lame.h REQUIRED)
add_library(mp3lame INTERFACE)
target_link_libraries(mp3lame INTERFACE ${MP3LAME_LIBRARY})
target_include_directories(mp3lame SYSTEM INTERFACE ${MP3LAME_INCLUDE_DIR})

# Debian builds cpp-httplib as a shared library with TLS and compression; its header must be
# compiled with the same feature macros, which pkg-config supplies.
pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
add_library(httplib INTERFACE)
target_link_libraries(httplib INTERFACE PkgConfig::HTTPLIB Threads::Threads)

if(PURRLOFT_TESTS)
  find_package(GTest REQUIRED)
endif()
if(PURRLOFT_BENCH)
  find_package(benchmark REQUIRED)
endif()
