# `cmake --install build --strip` and `cpack --config build/CPackConfig.cmake`. The game looks for its content in
# ../share/zibbo, so it runs from any prefix.

install(TARGETS zibbo RUNTIME DESTINATION bin)
install(DIRECTORY assets DESTINATION share/zibbo)
install(DIRECTORY ${CMAKE_BINARY_DIR}/baked DESTINATION share/zibbo FILES_MATCHING REGEX "\\.(webp|ttf|yaml)$")
install(FILES packaging/org.zibbo.Zibbo.desktop DESTINATION share/applications)
install(FILES packaging/org.zibbo.Zibbo.metainfo.xml DESTINATION share/metainfo)
install(FILES assets/art/ui/app-icon.svg DESTINATION share/icons/hicolor/scalable/apps RENAME org.zibbo.Zibbo.svg)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zibbo)
set(CPACK_PACKAGE_CONTACT "The Zibbo developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Build a monster, paint it and play with it")
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR})
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libgl1, xdg-utils")
# The box that says why the game cannot start is drawn in the X server's own fonts.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xfonts-base")
include(CPack)
