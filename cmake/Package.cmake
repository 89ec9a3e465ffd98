# The Debian package of the installed program: `cpack -G DEB` in the build folder writes
# kalvora-daily_<version>_<arch>.deb with /usr/bin/kalvora-daily, /usr/share/kalvora-daily, the
# menu entry, the icons, the AppStream record and the manual page. tools/check-package.sh builds
# it with Debian's hardening flags and checks it with lintian.
include(GNUInstallDirs)
include(${CMAKE_CURRENT_LIST_DIR}/Desktop.cmake)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kalvora-daily)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Kalvora-Daily-Team")
set(CPACK_PACKAGE_CONTACT "Kalvora-Daily-Team <info@kalvora.example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "astrological clock: Sun, Moon and planets in the zodiac")
# Lines of at most 79 characters, as Debian's description format wants them.
set(CPACK_PACKAGE_DESCRIPTION
    "Kalvora Daily shows where the Sun, the Moon, the planets Mercury to Pluto,\n\
Chiron, Lilith and the lunar node stand in the tropical zodiac, with\n\
retrograde marks, the Placidus house cusps of the current location and the\n\
house of each body, the lunar phase, the sidereal Moon and its nakshatra,\n\
and the times of the next lunar events. It follows the clock or steps to any\n\
chosen moment, and keeps databases of places. German user interface.\n\
Positions come from the Swiss Ephemeris.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Kalvora-Daily-Team <info@kalvora.example.org>")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://www.kalvora.example.org")
# The libraries come from dpkg-shlibdeps (each once, at the versions the build needs); by hand
# only what no library names: the ephemeris files, read from their package's own folder.
# The texts fit their labels in any font, so no particular font is needed. Wayland sessions
# want Qt's Wayland plugin; Qt's own texts ("Ja", "Nein") come from its German translations.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "swe-basic-data")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# dpkg-shlibdeps adds the C and C++ runtime at the versions the build needs.
find_program(KD_DPKG_SHLIBDEPS dpkg-shlibdeps)
if(KD_DPKG_SHLIBDEPS)
    set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
else()
    message(WARNING "dpkg-shlibdeps is missing: the package would name no libraries")
endif()

include(CPack)
