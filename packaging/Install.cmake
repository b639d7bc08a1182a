# `cmake --install build --strip` and `cpack --config build/CPackConfig.cmake`. The game looks for its content in
# ../share/zibbo, so it runs from any prefix; as a game it lives in games/, not bin/.

find_program(GZIP gzip REQUIRED)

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
install(TARGETS zibbo RUNTIME DESTINATION games)
install(DIRECTORY assets DESTINATION share/zibbo)
install(DIRECTORY ${CMAKE_BINARY_DIR}/baked DESTINATION share/zibbo FILES_MATCHING REGEX "\\.(webp|yaml)$")
install(FILES packaging/org.zibbo.zibbo.metainfo.xml DESTINATION share/metainfo)
install(FILES assets/art/ui/app-icon.svg DESTINATION share/icons/hicolor/scalable/apps RENAME org.zibbo.zibbo.svg)
install(FILES packaging/copyright ${packaging_dir}/changelog.gz DESTINATION share/doc/zibbo)
install(FILES ${packaging_dir}/zibbo.6.gz DESTINATION share/man/man6)

# The font stays the system's (Debian: fonts-quicksand): the game links to it rather than carrying a copy. The link is
# relative when the font lies under the same prefix, so that a package's tree holds no absolute link into itself. The
# desktop entry names the installed program by its full path, since games/ is not on every desktop's search path.
install(CODE "
    set(prefix \"\${CMAKE_INSTALL_PREFIX}\")
    set(root \"\$ENV{DESTDIR}\${prefix}\")
    set(font \"${GAME_FONT}\")
    cmake_path(IS_PREFIX prefix \"\${font}\" NORMALIZE under_prefix)
    if(under_prefix)
        cmake_path(RELATIVE_PATH font BASE_DIRECTORY \"\${prefix}/share/zibbo/baked\")
    endif()
    message(STATUS \"Linking: \${root}/share/zibbo/baked/font.ttf -> \${font}\")
    file(CREATE_LINK \"\${font}\" \"\${root}/share/zibbo/baked/font.ttf\" SYMBOLIC)

    set(ZIBBO_PROGRAM \"\${prefix}/games/zibbo\")
    configure_file(\"${CMAKE_SOURCE_DIR}/packaging/org.zibbo.zibbo.desktop.in\"
                   \"\${root}/share/applications/org.zibbo.zibbo.desktop\" @ONLY)
    message(STATUS \"Installing: \${root}/share/applications/org.zibbo.zibbo.desktop\")
")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zibbo)
set(CPACK_PACKAGE_CONTACT "The Zibbo developers <developers@zibbo.org>")
set(CPACK_PACKAGE_VENDOR "The Zibbo developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "monster-making game for young children")
# CPack puts the summary first and indents the rest for the control file.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "A child builds a monster from six parts, paints it, names it and gives it
a voice, keeps it in its lair, plays minigames with it, and spends the
coins it wins on new pieces. It plays with touch or with the mouse alone,
and speaks English, French, German, Italian and Spanish.

The game opens no network connection and needs no account. Its shop and
its adverts are pretend: the prices are never charged, nothing is ever
sent, and a short cartoon plays where an advert would be.")
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR})
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libgl1, fonts-quicksand")
# To open web pages, without which the game says that nothing can open them, and the X server's own fonts, in which
# the box that says why the game cannot start is drawn.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils, xfonts-base")
include(CPack)
