# The desktop's view of the installed program: its menu entry, its icon in every size of the
# icon theme, and the copyright file of the package.
install(FILES ${PROJECT_SOURCE_DIR}/data/desktop/kalvora-daily.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/data/desktop/icons/
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
install(FILES ${PROJECT_SOURCE_DIR}/data/desktop/copyright
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/kalvora-daily)
