# The Debian package of the installed program: `cpack -G DEB` in the build folder writes
# kalvora-daily_<version>_<arch>.deb with the program folder in /usr/lib/kalvora-daily,
# /usr/bin/kalvora-daily, the menu entry and the icons.
include(GNUInstallDirs)
include(${CMAKE_CURRENT_LIST_DIR}/Desktop.cmake)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kalvora-daily)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Kalvora-Daily-Team")
set(CPACK_PACKAGE_CONTACT "Kalvora-Daily-Team <info@kalvora.example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "astrological clock: Sun, Moon and planets in the zodiac, now or at a chosen moment")
set(CPACK_PACKAGE_DESCRIPTION
    "Kalvora Daily shows where the Sun, the Moon, the planets Mercury to Pluto, Chiron, Lilith\n\
and the lunar node stand in the tropical zodiac, with retrograde marks, the Placidus house\n\
cusps of the current location and the house of each body, the lunar phase, the sidereal Moon\n\
and its nakshatra, and the times of the next lunar events. It follows the clock or steps to\n\
any chosen moment, and keeps databases of places. German user interface. Positions come\n\
from the Swiss Ephemeris.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Kalvora-Daily-Team <info@kalvora.example.org>")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://www.kalvora.example.org")
# The libraries the program loads, at least in the Qt release it was built with, and the Qt
# platform plugins beyond xcb.
set(kd_qt "(>= ${Qt6_VERSION_MAJOR}.${Qt6_VERSION_MINOR})")
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "libqt6widgets6 ${kd_qt}, libqt6gui6 ${kd_qt}, libqt6core6 ${kd_qt}, qt6-qpa-plugins, libswe2.0, libsqlite3-0")
# The degree columns were measured for a narrow sans-serif; DejaVu Sans alone cuts their first digit.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-urw-base35 | fonts-liberation2")
# dpkg-shlibdeps adds the C and C++ runtime at the versions the build needs.
find_program(KD_DPKG_SHLIBDEPS dpkg-shlibdeps)
if(KD_DPKG_SHLIBDEPS)
    set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
endif()

include(CPack)
