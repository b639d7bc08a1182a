# Run by CPack once the packages are made. CPack gives the members of a .deb (debian-binary, control.tar.*, data.tar.*)
# the modes of the files it wrote them from, and so the umask of whoever builds; Debian's own tools give them 644, and
# so does this, so that the packages come out the same under any umask.

cmake_minimum_required(VERSION 3.25)

set(mode "100644  ")
set(mode_file "${CPACK_TOPLEVEL_DIRECTORY}/member-mode")
file(WRITE "${mode_file}" "${mode}")

foreach(package IN LISTS CPACK_PACKAGE_FILES)
    if(NOT package MATCHES "\\.deb$")
        continue()
    endif()
    file(SIZE "${package}" size)
    # After the 8 bytes of "!<arch>\n", each member is a header of 60 bytes, its bytes, and one of padding after an odd
    # count. The header holds the name (16 bytes), the time (12), the owner (6), the group (6), the mode (8) and the
    # count (10), all as text.
    set(header 8)
    while(header LESS size)
        file(READ "${package}" fields OFFSET ${header} LIMIT 60)
        string(SUBSTRING "${fields}" 40 8 member_mode)
        string(SUBSTRING "${fields}" 48 10 count)
        string(STRIP "${count}" count)
        if(NOT member_mode STREQUAL mode)
            math(EXPR at "${header} + 40")
            execute_process(COMMAND dd "of=${package}" bs=1 "seek=${at}" conv=notrunc status=none
                            INPUT_FILE "${mode_file}" COMMAND_ERROR_IS_FATAL ANY)
        endif()
        math(EXPR header "${header} + 60 + ${count} + ${count} % 2")
    endwhile()
endforeach()
file(REMOVE "${mode_file}")
