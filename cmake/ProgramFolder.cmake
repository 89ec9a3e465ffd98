# Lays out the program folder of the build: Ephe/ from the Debian ephemeris data,
# Img/ and Orte/ from the repository's data folder.
set(KD_EPHE_SOURCE /usr/share/libswe/ephe CACHE PATH "Folder with the Swiss Ephemeris data files")
file(GLOB KD_EPHE_FILES ${KD_EPHE_SOURCE}/*.se1 ${KD_EPHE_SOURCE}/seleapsec.txt
     ${KD_EPHE_SOURCE}/seorbel.txt ${KD_EPHE_SOURCE}/sefstars.txt)
if(NOT KD_EPHE_FILES)
    message(WARNING "No ephemeris files in ${KD_EPHE_SOURCE}: install swe-basic-data")
endif()

add_custom_target(kd_program_folder ALL
    COMMAND ${CMAKE_COMMAND} -E make_directory ${KD_PROGRAM_DIR}/Ephe
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${KD_EPHE_FILES} ${KD_PROGRAM_DIR}/Ephe
    COMMAND ${CMAKE_COMMAND} -E copy_directory ${CMAKE_SOURCE_DIR}/data/Img ${KD_PROGRAM_DIR}/Img
    # The databases are the user's data once laid out: only missing files are copied.
    COMMAND ${CMAKE_COMMAND} -DSRC=${CMAKE_SOURCE_DIR}/data/Orte -DDST=${KD_PROGRAM_DIR}/Orte
            -P ${CMAKE_SOURCE_DIR}/cmake/CopyMissing.cmake
    COMMENT "Laying out the program folder"
    VERBATIM)
