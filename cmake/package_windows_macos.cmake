# Installing and packaging the editor and the tool on Windows (a portable ZIP and an NSIS installer)
# and macOS (a DMG of the application bundle). The programs and their data are installed by the
# rules of their own folders, into the layout that QUORVANE_INSTALL_BINDIR and
# QUORVANE_INSTALL_DATADIR give on these systems.
if(NOT (WIN32 OR APPLE) OR NOT QUORVANE_GUI)
  return()
endif()

if(APPLE)
  set_target_properties(quorvane PROPERTIES
    MACOSX_BUNDLE_BUNDLE_NAME Quorvane
    MACOSX_BUNDLE_GUI_IDENTIFIER ${QUORVANE_APP_ID}
    MACOSX_BUNDLE_BUNDLE_VERSION ${PROJECT_VERSION}
    MACOSX_BUNDLE_SHORT_VERSION_STRING ${PROJECT_VERSION})
endif()

# Qt's libraries and plugins: the MinGW cross build names them in cmake/windows_runtime.cmake, since
# windeployqt does not run on Linux; on Windows with MSVC and on macOS, Qt's deployment script runs
# windeployqt or macdeployqt at install time (Qt 6.5 or later; 6.4 knows none of these arguments).
if(MSVC OR APPLE)
  if(Qt6_VERSION VERSION_LESS 6.5)
    message(FATAL_ERROR "Installing Quorvane with MSVC or on macOS needs Qt 6.5 or later")
  endif()
  if(APPLE)
    qt_generate_deploy_app_script(TARGET quorvane OUTPUT_SCRIPT deploy_script NO_TRANSLATIONS)
  else()
    # The editor is in the top folder, not in bin/, and its plugins' folders beside it.
    qt_generate_deploy_script(TARGET quorvane OUTPUT_SCRIPT deploy_script CONTENT "
qt_deploy_runtime_dependencies(EXECUTABLE \"$<TARGET_FILE_NAME:quorvane>\"
  BIN_DIR . LIB_DIR . PLUGINS_DIR . NO_TRANSLATIONS)")
  endif()
  install(SCRIPT ${deploy_script})
endif()

# The licence beside the programs, and on the installer's licence page.
install(FILES LICENSE DESTINATION ${QUORVANE_INSTALL_DATADIR} RENAME LICENSE.txt)
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_SOURCE_DIR}/LICENSE)

set(CPACK_PACKAGE_NAME Quorvane)
set(CPACK_PACKAGE_VENDOR "The Quorvane developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Editor for the text data files (.edt) of Jagged Alliance 2")
set(CPACK_PACKAGE_CONTACT ${QUORVANE_CONTACT})
set(CPACK_PACKAGE_HOMEPAGE_URL ${QUORVANE_WEBSITE})
set(CPACK_PACKAGE_INSTALL_DIRECTORY Quorvane)
set(CPACK_PACKAGE_EXECUTABLES quorvane Quorvane)
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/packages)
if(APPLE)
  set(CPACK_GENERATOR DragNDrop)
  set(CPACK_DMG_VOLUME_NAME Quorvane)
else()
  # A portable ZIP, marked so by its portable.ini, and an installer.
  set(CPACK_GENERATOR ZIP NSIS)
  set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/windows_package_files.cmake)
  set(CPACK_QUORVANE_STRIP ${CMAKE_STRIP})
  set(CPACK_QUORVANE_PORTABLE_MARKER ${CMAKE_SOURCE_DIR}/packaging/portable.ini)
  # A 64-bit installer for the 64-bit programs; NSIS makes 32-bit ones unless told otherwise.
  set(CPACK_NSIS_DEFINES "Target amd64-unicode")
  set(CPACK_NSIS_DISPLAY_NAME Quorvane)
  set(CPACK_NSIS_PACKAGE_NAME Quorvane)
  set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
  set(CPACK_NSIS_INSTALLED_ICON_NAME quorvane.exe)
  set(CPACK_NSIS_MUI_FINISHPAGE_RUN quorvane.exe)
  set(CPACK_NSIS_EXECUTABLES_DIRECTORY .)
  # The installer removes an earlier version before it installs this one.
  set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
  # .edt files open in the editor; the uninstaller takes the association back, and .edt itself
  # only while it is still ours. (CPack reads these texts once more: backslashes and quotes twice.)
  set(CPACK_NSIS_EXTRA_INSTALL_COMMANDS "
    WriteRegStr HKCR '.edt' '' 'Quorvane.edt'
    WriteRegStr HKCR 'Quorvane.edt' '' 'Jagged Alliance 2 text file'
    WriteRegStr HKCR 'Quorvane.edt\\\\DefaultIcon' '' '$INSTDIR\\\\quorvane.exe,0'
    WriteRegStr HKCR 'Quorvane.edt\\\\shell\\\\open\\\\command' '' '\\\"$INSTDIR\\\\quorvane.exe\\\" \\\"%1\\\"'
    System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'")
  set(CPACK_NSIS_EXTRA_UNINSTALL_COMMANDS "
    DeleteRegKey HKCR 'Quorvane.edt'
    ReadRegStr $0 HKCR '.edt' ''
    StrCmp $0 'Quorvane.edt' 0 +2
    DeleteRegKey HKCR '.edt'
    System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'")
endif()
include(CPack)
