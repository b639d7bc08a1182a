# `cmake --install build --strip` and `cpack --config build/CPackConfig.cmake`. The game looks for its content in
# ../share/zibbo, so it runs from any prefix; as a game it lives in games/, not bin/.

find_program(GZIP gzip REQUIRED)

# The modes are the install's own, whatever the umask of whoever builds: folders 755, files 644 and the program 755.
# Files and the folders that install(DIRECTORY) copies have them anyway; this is for the folders made on the way.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ
                                               WORLD_EXECUTE)

# Debian wants the changelog and the manual page compressed, with no name or time stamp in them.
set(packaging_dir "${CMAKE_BINARY_DIR}/packaging")
set(compressed_docs)
foreach(document changelog zibbo.6)
    set(compressed "${packaging_dir}/${document}.gz")
    add_custom_command(
        OUTPUT "${compressed}"
        COMMAND "${CMAKE_COMMAND}" -E make_directory "${packaging_dir}"
        COMMAND "${GZIP}" -9nc "${CMAKE_SOURCE_DIR}/packaging/${document}" > "${compressed}"
        DEPENDS "${CMAKE_SOURCE_DIR}/packaging/${document}"
        VERBATIM)
    list(APPEND compressed_docs "${compressed}")
endforeach()
# With the program, so that any build of it can be installed.
add_custom_target(packaging-docs DEPENDS ${compressed_docs})
add_dependencies(zibbo packaging-docs)

# Debian hardens its programs: the whole offset table is bound at start and then made read-only.
target_link_options(zibbo PRIVATE LINKER:-z,relro,-z,now)

# Two packages, as Debian splits a game: `zibbo`, the program with what the desktop shows of it, and `zibbo-data`, the
# content, the same on every architecture. A plain `cmake --install` installs both.
install(TARGETS zibbo RUNTIME DESTINATION games COMPONENT program)
install(FILES packaging/org.zibbo.zibbo.metainfo.xml DESTINATION share/metainfo COMPONENT program)
install(FILES assets/art/ui/app-icon.svg DESTINATION share/icons/hicolor/scalable/apps RENAME org.zibbo.zibbo.svg
        COMPONENT program)
install(FILES ${packaging_dir}/zibbo.6.gz DESTINATION share/man/man6 COMPONENT program)
install(DIRECTORY assets DESTINATION share/zibbo COMPONENT data)
install(DIRECTORY ${CMAKE_BINARY_DIR}/baked DESTINATION share/zibbo COMPONENT data FILES_MATCHING REGEX "\\.(webp|yaml)$")
# Each package carries the licence and the changelog.
install(FILES packaging/copyright ${packaging_dir}/changelog.gz DESTINATION share/doc/zibbo COMPONENT program)
install(FILES packaging/copyright ${packaging_dir}/changelog.gz DESTINATION share/doc/zibbo-data COMPONENT data)

# The font stays the system's (Debian: fonts-quicksand): the game links to it rather than carrying a copy. The link is
# relative when the font lies under the same prefix, so that a package's tree holds no absolute link into itself.
install(CODE "
    set(prefix \"\${CMAKE_INSTALL_PREFIX}\")
    set(font \"${GAME_FONT}\")
    cmake_path(IS_PREFIX prefix \"\${font}\" NORMALIZE under_prefix)
    if(under_prefix)
        cmake_path(RELATIVE_PATH font BASE_DIRECTORY \"\${prefix}/share/zibbo/baked\")
    endif()
    set(link \"\$ENV{DESTDIR}\${prefix}/share/zibbo/baked/font.ttf\")
    message(STATUS \"Linking: \${link} -> \${font}\")
    file(CREATE_LINK \"\${font}\" \"\${link}\" SYMBOLIC)
" COMPONENT data)
# The desktop entry names the installed program by its full path, since games/ is not on every desktop's search path.
# It is written beside the build, in a folder of its own for each install tree so that two installs at once keep apart,
# and installed from there like any file: configure_file would give it the template's mode and its folder the umask's.
install(CODE "
    set(ZIBBO_PROGRAM \"\${CMAKE_INSTALL_PREFIX}/games/zibbo\")
    string(SHA1 tree \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}\")
    set(entry \"${packaging_dir}/\${tree}/org.zibbo.zibbo.desktop\")
    configure_file(\"${CMAKE_SOURCE_DIR}/packaging/org.zibbo.zibbo.desktop.in\" \"\${entry}\" @ONLY)
    file(INSTALL \"\${entry}\" DESTINATION \"\${CMAKE_INSTALL_PREFIX}/share/applications\")
    file(REMOVE_RECURSE \"${packaging_dir}/\${tree}\")
" COMPONENT program)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zibbo)
set(CPACK_PACKAGE_CONTACT "The Zibbo developers <developers@zibbo.org>")
set(CPACK_PACKAGE_VENDOR "The Zibbo developers")
# Each package's description starts with its summary; CPack indents the rest for the control file.
set(summary "monster-making game for young children")
set(description
    "A child builds a monster from six parts, paints it, names it and gives it
a voice, keeps it in its lair, plays minigames with it, and spends the
coins it wins on new pieces. It plays with touch or with the mouse alone,
and speaks English, French, German, Italian and Spanish.

The game opens no network connection and needs no account. Its shop and
its adverts are pretend: the prices are never charged, nothing is ever
sent, and a short cartoon plays where an advert would be.")
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR})
set(CPACK_STRIP_FILES ON)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL program data)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SOURCE zibbo)

set(CPACK_DEBIAN_PROGRAM_PACKAGE_NAME zibbo)
set(CPACK_DEBIAN_PROGRAM_DESCRIPTION "${summary}\n${description}")
set(CPACK_DEBIAN_PROGRAM_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PROGRAM_PACKAGE_DEPENDS "zibbo-data (= ${PROJECT_VERSION}), libgl1")
# Without it the game says that nothing can open its web pages.
set(CPACK_DEBIAN_PROGRAM_PACKAGE_RECOMMENDS xdg-utils)

set(CPACK_DEBIAN_DATA_PACKAGE_NAME zibbo-data)
set(CPACK_DEBIAN_DATA_DESCRIPTION
    "${summary} - data\n${description}\n\nThis package holds the game's pictures, sounds, music and scenes.")
set(CPACK_DEBIAN_DATA_PACKAGE_ARCHITECTURE all)
# The content serves the program of any architecture. CPack has no field for that, and writes a field's value as it
# stands, so the field rides on the line of the section.
set(CPACK_DEBIAN_DATA_PACKAGE_SECTION "games\nMulti-Arch: foreign")
set(CPACK_DEBIAN_DATA_PACKAGE_DEPENDS fonts-quicksand)
set(CPACK_POST_BUILD_SCRIPTS "${CMAKE_SOURCE_DIR}/packaging/ArchiveModes.cmake")
include(CPack)
