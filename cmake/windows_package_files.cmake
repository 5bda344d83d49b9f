# CPack runs this after staging each Windows package's files. The programs and DLLs lose their
# debugging sections (CPack's own stripping reaches only the programs built here, not Qt's or the
# compiler's DLLs). The ZIP is the portable copy, whose portable.ini beside the programs puts its
# own data first; the installer has none.
file(GLOB_RECURSE binaries LIST_DIRECTORIES false "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*.exe"
     "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*.dll")
foreach(binary ${binaries})
  execute_process(COMMAND ${CPACK_QUORVANE_STRIP} --strip-unneeded ${binary} COMMAND_ERROR_IS_FATAL ANY)
endforeach()
if(CPACK_GENERATOR STREQUAL "ZIP")
  file(COPY ${CPACK_QUORVANE_PORTABLE_MARKER} DESTINATION ${CPACK_TEMPORARY_INSTALL_DIRECTORY})
endif()
