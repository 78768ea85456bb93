# The game reads its assets from share/zorvane: beside the programs in the build folder, under the prefix once installed.
set(ASSET_DIR ${PROJECT_BINARY_DIR}/share/zorvane)

add_custom_target(zorvane_assets ALL)
install(DIRECTORY ${ASSET_DIR} DESTINATION share)

# Makes the files that a custom command of the calling CMakeLists.txt writes below ASSET_DIR part of the assets.
function(zorvane_generated_assets name)
    add_custom_target(${name} DEPENDS ${ARGN})
    add_dependencies(zorvane_assets ${name})
    foreach(file ${ARGN})
        cmake_path(IS_PREFIX ASSET_DIR ${file} is_asset)
        if(is_asset)
            cmake_path(RELATIVE_PATH file BASE_DIRECTORY ${ASSET_DIR})
            set_property(TARGET zorvane_assets APPEND PROPERTY ASSET_NAMES ${file})
        endif()
    endforeach()
endfunction()

# The list against which the game checks its assets before it starts.
file(GENERATE OUTPUT ${ASSET_DIR}/index.txt CONTENT "$<JOIN:$<TARGET_PROPERTY:zorvane_assets,ASSET_NAMES>,\n>\n")

# Texts and names are joined into tables by tools/; everything else is used as it stands.
file(GLOB_RECURSE plain_assets RELATIVE ${PROJECT_SOURCE_DIR}/assets CONFIGURE_DEPENDS assets/*)
list(FILTER plain_assets EXCLUDE REGEX "^(texts|names)/")
foreach(asset ${plain_assets})
    add_custom_command(OUTPUT ${ASSET_DIR}/${asset} DEPENDS assets/${asset} COMMENT "Copying ${asset}"
        COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/assets/${asset} ${ASSET_DIR}/${asset})
    list(APPEND copied_assets ${ASSET_DIR}/${asset})
endforeach()
zorvane_generated_assets(zorvane_plain_assets ${copied_assets})
