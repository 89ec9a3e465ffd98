# The installed program, laid out as Debian does: the binary in <prefix>/bin, the pictures and the
# shipped databases in <prefix>/share/kalvora-daily (the program never writes there: a user's
# changes go to ~/.local/share/kalvora-daily/Orte). The ephemeris files are not installed: the
# program reads them from the swe-basic-data package's own folder, /usr/share/libswe/ephe.
include(GNUInstallDirs)
set(KD_INSTALL_DATADIR ${CMAKE_INSTALL_DATADIR}/kalvora-daily)
install(TARGETS kalvora-daily RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY data/Img/ DESTINATION ${KD_INSTALL_DATADIR}/Img)
install(DIRECTORY data/Orte/ DESTINATION ${KD_INSTALL_DATADIR}/Orte)
install(FILES ${KD_CATALOGUE} DESTINATION ${KD_INSTALL_DATADIR}/translations)
