# Bakes SVG to WEBP at its data-scale, without loss: that takes little more than half the room of a PNG. Results are
# kept in CACHE_DIR by content, so a clean build copies them.

cmake_minimum_required(VERSION 3.25)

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

string(SHA1 hash "${scale} ${source}")
set(cached "${CACHE_DIR}/${hash}.webp")

if(EXISTS "${cached}")
    file(COPY_FILE "${cached}" "${WEBP}")
    return()
endif()

execute_process(COMMAND "${RSVG_CONVERT}" --zoom "${scale}" "${SVG}"
                COMMAND "${CWEBP}" -quiet -z 3 -exact -o "${WEBP}" -- - COMMAND_ERROR_IS_FATAL ANY)

# Another build may be reading the cache, so a picture appears there whole or not at all. A cache that cannot be
# written is no error.
if(NOT IS_DIRECTORY "${CACHE_DIR}")
    execute_process(COMMAND "${CMAKE_COMMAND}" -E make_directory "${CACHE_DIR}" ERROR_QUIET)
endif()
string(SHA1 writer "${WEBP}")
file(COPY_FILE "${WEBP}" "${cached}.${writer}" RESULT copied)
if(copied STREQUAL "0")
    file(RENAME "${cached}.${writer}" "${cached}" RESULT renamed)
endif()
