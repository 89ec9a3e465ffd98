# The installed program folder: <prefix>/lib/kalvora-daily with the binary, Ephe/, Img/ and Orte/;
# <prefix>/bin/kalvora-daily points at it.
include(GNUInstallDirs)
set(KD_INSTALL_DIR ${CMAKE_INSTALL_LIBDIR}/kalvora-daily)
install(TARGETS kalvora-daily RUNTIME DESTINATION ${KD_INSTALL_DIR})
install(FILES ${KD_EPHE_FILES} DESTINATION ${KD_INSTALL_DIR}/Ephe)
install(DIRECTORY data/Img/ DESTINATION ${KD_INSTALL_DIR}/Img)
install(DIRECTORY data/Orte/ DESTINATION ${KD_INSTALL_DIR}/Orte)
install(CODE "
    file(MAKE_DIRECTORY \$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR})
    file(CREATE_LINK ../${KD_INSTALL_DIR}/kalvora-daily
         \$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/kalvora-daily SYMBOLIC)
")
