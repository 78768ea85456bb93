find_package(PkgConfig REQUIRED)
find_package(glm REQUIRED)
find_package(fmt REQUIRED)

pkg_check_modules(PLATFORM REQUIRED IMPORTED_TARGET
    sdl2 SDL2_image SDL2_mixer glesv2 bullet freetype2 harfbuzz fontconfig icu-uc icu-i18n pugixml libzip libenet
    tomlplusplus)
add_library(zorvane_platform INTERFACE)
target_link_libraries(zorvane_platform INTERFACE PkgConfig::PLATFORM)
