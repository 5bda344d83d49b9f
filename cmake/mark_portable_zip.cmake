# CPack runs this after staging each package's files: the ZIP is the portable copy, whose
# portable.ini beside the programs puts its own data first; the installer has none.
if(CPACK_GENERATOR STREQUAL "ZIP")
  file(COPY ${CPACK_QUORVANE_PORTABLE_MARKER} DESTINATION ${CPACK_TEMPORARY_INSTALL_DIRECTORY})
endif()
