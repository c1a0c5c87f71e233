find_package(PkgConfig REQUIRED)
pkg_check_modules(LIBS REQUIRED
    fmt sdl2 SDL2_image glesv2 bullet openal vorbisfile freetype2 raqm harfbuzz libcrypto libcurl fribidi)
include_directories(SYSTEM ${LIBS_INCLUDE_DIRS})
set(HOSEWORK_LIBRARIES ${LIBS_LINK_LIBRARIES} box2d)
