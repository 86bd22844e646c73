# Installing Morvanta as a desktop program (cmake --install build [--prefix DIR]): the
# binary and its web view module, its launcher, icons, AppStream metadata, manual page,
# copyright and changelog.
# The files the desktop reads are in desktop/, the Debian documents in packaging/.
include(GNUInstallDirs)

# Debian names the documentation folder after the package, in lower case.
set(MORVANTA_DOCDIR ${CMAKE_INSTALL_DATADIR}/doc/morvanta)

install(TARGETS morvanta RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The web view module, a private library that the program finds from its own folder. In a
# folder of its own below the package's, so that the package does not run ldconfig for it.
install(TARGETS morvanta_webview LIBRARY DESTINATION ${MORVANTA_MODULE_DIR})
install(FILES desktop/${MORVANTA_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES desktop/${MORVANTA_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(DIRECTORY desktop/icons/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
install(FILES packaging/copyright DESTINATION ${MORVANTA_DOCDIR})

# The manual page and the changelog are installed compressed, as Debian's tools expect;
# -n keeps the name and time out of the archive, so the bytes depend on the text alone.
set(MORVANTA_COMPRESSED ${CMAKE_BINARY_DIR}/morvanta.1.gz ${CMAKE_BINARY_DIR}/changelog.gz)
add_custom_command(OUTPUT ${MORVANTA_COMPRESSED}
  COMMAND gzip -9nc ${CMAKE_SOURCE_DIR}/desktop/morvanta.1 > ${CMAKE_BINARY_DIR}/morvanta.1.gz
  COMMAND gzip -9nc ${CMAKE_SOURCE_DIR}/packaging/changelog > ${CMAKE_BINARY_DIR}/changelog.gz
  DEPENDS desktop/morvanta.1 packaging/changelog
  VERBATIM)
add_custom_target(morvanta_documents ALL DEPENDS ${MORVANTA_COMPRESSED})
install(FILES ${CMAKE_BINARY_DIR}/morvanta.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${CMAKE_BINARY_DIR}/changelog.gz DESTINATION ${MORVANTA_DOCDIR})
