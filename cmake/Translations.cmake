# The program's English catalogue, compiled by Qt's lrelease into the program folder's
# translations/, where the program looks for it first (the package installs it to
# <datadir>/kalvora-daily/translations). German is the language of the source texts and needs none.
find_program(KD_LRELEASE NAMES lrelease lrelease-qt6 PATHS /usr/lib/qt6/bin
             DOC "Qt's lrelease (Debian: qt6-l10n-tools)")
if(NOT KD_LRELEASE)
    message(FATAL_ERROR "lrelease not found: install qt6-l10n-tools (bash tools/setup-deps.sh)")
endif()

set(KD_CATALOGUE_SOURCE ${CMAKE_SOURCE_DIR}/translations/kalvora-daily_en.ts)
set(KD_CATALOGUE ${KD_PROGRAM_DIR}/translations/kalvora-daily_en.qm)
add_custom_command(
    OUTPUT ${KD_CATALOGUE}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${KD_PROGRAM_DIR}/translations
    COMMAND ${KD_LRELEASE} -silent ${KD_CATALOGUE_SOURCE} -qm ${KD_CATALOGUE}
    DEPENDS ${KD_CATALOGUE_SOURCE}
    COMMENT "Compiling the English catalogue"
    VERBATIM)
add_custom_target(kd_translations ALL DEPENDS ${KD_CATALOGUE})
