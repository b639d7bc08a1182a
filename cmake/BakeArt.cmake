# The target `art` fills <build>/baked with a WebP for every SVG under assets/art, the font and the sorting layers.

find_program(RSVG_CONVERT rsvg-convert REQUIRED)
find_program(CWEBP cwebp REQUIRED)
find_file(GAME_FONT Quicksand-Bold.ttf REQUIRED
          PATHS /usr/share/fonts /usr/local/share/fonts PATH_SUFFIXES truetype/quicksand quicksand TTF)

if(NOT "$ENV{XDG_CACHE_HOME}" STREQUAL "")
    set(art_cache "$ENV{XDG_CACHE_HOME}/zibbo/art")
elseif(IS_DIRECTORY "$ENV{HOME}")
    set(art_cache "$ENV{HOME}/.cache/zibbo/art")
else()
    set(art_cache "${CMAKE_BINARY_DIR}/art-cache")
endif()

set(art_dir "${CMAKE_SOURCE_DIR}/assets/art")
set(baked_dir "${CMAKE_BINARY_DIR}/baked")
set(bake_script "${CMAKE_CURRENT_LIST_DIR}/BakePicture.cmake")

configure_file("${GAME_FONT}" "${baked_dir}/font.ttf" COPYONLY)
configure_file("${CMAKE_SOURCE_DIR}/assets/sorting-layers.yaml" "${baked_dir}/sorting-layers.yaml" COPYONLY)

file(GLOB_RECURSE pictures CONFIGURE_DEPENDS RELATIVE "${art_dir}" "${art_dir}/*.svg")
set(baked_pictures)
foreach(picture IN LISTS pictures)
    string(REGEX REPLACE "\\.svg$" ".webp" webp "${baked_dir}/${picture}")
    add_custom_command(
        OUTPUT "${webp}"
        COMMAND "${CMAKE_COMMAND}" "-DSVG=${art_dir}/${picture}" "-DWEBP=${webp}" "-DCACHE_DIR=${art_cache}"
                "-DRSVG_CONVERT=${RSVG_CONVERT}" "-DCWEBP=${CWEBP}" -P "${bake_script}"
        DEPENDS "${art_dir}/${picture}" "${bake_script}"
        DEPFILE "${webp}.d"
        COMMENT "Baking ${picture}"
        VERBATIM)
    list(APPEND baked_pictures "${webp}")
endforeach()

add_custom_target(art ALL DEPENDS ${baked_pictures})
