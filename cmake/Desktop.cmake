# The desktop's view of the installed program: its menu entry, its icon in every size of the
# icon theme and as SVG, its AppStream record for software centres, the manual page, the
# copyright file and the changelog of the package.
include(GNUInstallDirs)
install(FILES ${PROJECT_SOURCE_DIR}/data/desktop/kalvora-daily.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/data/desktop/icons/
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
install(FILES ${PROJECT_SOURCE_DIR}/data/package/org.kalvora.daily.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${PROJECT_SOURCE_DIR}/data/desktop/copyright
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/kalvora-daily)

# Debian keeps manual pages and changelogs compressed, without a time stamp in the archive. The
# English manual page is the default one; the German one goes where a German locale finds it.
find_program(KD_GZIP gzip REQUIRED)
set(kd_compressed ${CMAKE_BINARY_DIR}/package)
add_custom_command(
    OUTPUT ${kd_compressed}/kalvora-daily.1.gz ${kd_compressed}/de/kalvora-daily.1.gz
           ${kd_compressed}/changelog.gz
    COMMAND ${CMAKE_COMMAND} -E make_directory ${kd_compressed}/de
    COMMAND ${KD_GZIP} -9nc ${PROJECT_SOURCE_DIR}/data/package/kalvora-daily.1 > ${kd_compressed}/kalvora-daily.1.gz
    COMMAND ${KD_GZIP} -9nc ${PROJECT_SOURCE_DIR}/data/package/kalvora-daily.de.1 > ${kd_compressed}/de/kalvora-daily.1.gz
    COMMAND ${KD_GZIP} -9nc ${PROJECT_SOURCE_DIR}/data/package/changelog > ${kd_compressed}/changelog.gz
    DEPENDS ${PROJECT_SOURCE_DIR}/data/package/kalvora-daily.1
            ${PROJECT_SOURCE_DIR}/data/package/kalvora-daily.de.1
            ${PROJECT_SOURCE_DIR}/data/package/changelog
    VERBATIM)
add_custom_target(kd_package_docs ALL DEPENDS ${kd_compressed}/kalvora-daily.1.gz
                  ${kd_compressed}/de/kalvora-daily.1.gz ${kd_compressed}/changelog.gz)
install(FILES ${kd_compressed}/kalvora-daily.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${kd_compressed}/de/kalvora-daily.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/de/man1)
install(FILES ${kd_compressed}/changelog.gz DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/kalvora-daily)
