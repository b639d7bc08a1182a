# Bakes SVG to WEBP at its data-scale, without loss: that takes little more than half the room of a PNG. Results are
# kept in CACHE_DIR by content and by what baked them, so a clean build copies them.
#
# A large picture also gets a copy of half the size, NAME.half.webp. A small window draws from that, and so has only a
# quarter of the pixels to decode.

cmake_minimum_required(VERSION 3.25)

set(large_pixels 300000)

file(READ "${SVG}" source)
set(scale 2)
if(source MATCHES "<svg[^>]*data-scale=[\"']([0-9.]+)[\"']")
    set(scale "${CMAKE_MATCH_1}")
endif()

# A picture may include the files beside it, and then changes with them.
cmake_path(GET SVG PARENT_PATH folder)
set(inputs "${SVG}")
set(unread "${source}")
while(unread MATCHES "href=\"([^\"#]+\\.svg)(.*)")
    set(unread "${CMAKE_MATCH_2}")
    set(included "${folder}/${CMAKE_MATCH_1}")
    if(NOT included IN_LIST inputs)
        list(APPEND inputs "${included}")
        file(READ "${included}" text)
        string(APPEND unread "${text}")
        string(APPEND source "${text}")
    endif()
endwhile()
string(REPLACE " " "\\ " rule "${WEBP}:;${inputs}")
list(JOIN rule " " rule)
file(WRITE "${WEBP}.d" "${rule}\n")

# A cached picture is one that these very tools made with these arguments. The versions are asked here, where the
# picture is baked, so that each picture is filed under the tools that really made it, even after an upgrade.
set(encoding -quiet -z 3 -exact)
execute_process(COMMAND "${RSVG_CONVERT}" --version OUTPUT_VARIABLE rsvg_convert COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND "${CWEBP}" -version OUTPUT_VARIABLE cwebp COMMAND_ERROR_IS_FATAL ANY)
set(tools "${rsvg_convert} cwebp ${cwebp} ${encoding}")

# Further arguments are rsvg-convert's, and give the size.
function(bake picture)
    string(SHA1 hash "${tools} ${ARGN} ${source}")
    set(cached "${CACHE_DIR}/${hash}.webp")
    if(EXISTS "${cached}")
        file(COPY_FILE "${cached}" "${picture}")
        return()
    endif()

    execute_process(COMMAND "${RSVG_CONVERT}" ${ARGN} "${SVG}"
                    COMMAND "${CWEBP}" ${encoding} -o "${picture}" -- - COMMAND_ERROR_IS_FATAL ANY)

    # Another build may be reading the cache, so a picture appears there whole or not at all. A cache that cannot be
    # written is no error.
    if(NOT IS_DIRECTORY "${CACHE_DIR}")
        execute_process(COMMAND "${CMAKE_COMMAND}" -E make_directory "${CACHE_DIR}" ERROR_QUIET)
    endif()
    string(SHA1 writer "${picture}")
    file(COPY_FILE "${picture}" "${cached}.${writer}" RESULT copied)
    if(copied STREQUAL "0")
        file(RENAME "${cached}.${writer}" "${cached}" RESULT renamed)
    endif()
endfunction()

bake("${WEBP}" --zoom "${scale}")

# From its 21st byte on, a lossless WebP holds its width and its height, each less one, in 14 bits.
file(READ "${WEBP}" header OFFSET 21 LIMIT 4 HEX)
string(REGEX REPLACE "(..)(..)(..)(..)" "0x\\4\\3\\2\\1" sides "${header}")
math(EXPR width "(${sides} & 0x3fff) + 1")
math(EXPR height "(${sides} >> 14 & 0x3fff) + 1")
math(EXPR pixels "${width} * ${height}")

string(REGEX REPLACE "webp$" "half.webp" half "${WEBP}")
if(pixels LESS large_pixels)
    file(REMOVE "${half}")
else()
    math(EXPR width "(${width} + 1) / 2")
    math(EXPR height "(${height} + 1) / 2")
    bake("${half}" --width ${width} --height ${height})
endif()
