# Installing and packaging the editor and the tool on Windows (a ZIP and an NSIS installer) and
# macOS (a DMG of the application bundle). Qt's deployment script runs windeployqt or macdeployqt at
# install time, so the packages carry the Qt libraries and plugins the editor needs. The programs
# find types.ini, readme.txt and samples/ in their own folder, so those go beside them.
if(NOT (WIN32 OR APPLE) OR NOT QUORVANE_GUI)
  return()
endif()

if(APPLE)
  set_target_properties(quorvane PROPERTIES
    MACOSX_BUNDLE ON
    MACOSX_BUNDLE_BUNDLE_NAME Quorvane
    MACOSX_BUNDLE_GUI_IDENTIFIER io.github.quorvane.editor
    MACOSX_BUNDLE_BUNDLE_VERSION ${PROJECT_VERSION}
    MACOSX_BUNDLE_SHORT_VERSION_STRING ${PROJECT_VERSION})
else()
  # A window program: no console opens beside the editor.
  set_target_properties(quorvane PROPERTIES WIN32_EXECUTABLE ON)
endif()
# The programs and their data are installed by the rules of their own folders, into the portable
# layout that QUORVANE_INSTALL_BINDIR and QUORVANE_INSTALL_DATADIR give on these systems.

qt_generate_deploy_app_script(TARGET quorvane OUTPUT_SCRIPT quorvane_deploy_script
                              NO_TRANSLATIONS NO_UNSUPPORTED_PLATFORM_ERROR)
install(SCRIPT ${quorvane_deploy_script})

set(CPACK_PACKAGE_NAME Quorvane)
set(CPACK_PACKAGE_VENDOR "The Quorvane developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Editor for the text data files (.edt) of Jagged Alliance 2")
set(CPACK_PACKAGE_CONTACT ${QUORVANE_CONTACT})
set(CPACK_PACKAGE_HOMEPAGE_URL ${QUORVANE_WEBSITE})
set(CPACK_PACKAGE_INSTALL_DIRECTORY Quorvane)
set(CPACK_PACKAGE_EXECUTABLES quorvane Quorvane)
if(APPLE)
  set(CPACK_GENERATOR DragNDrop)
  set(CPACK_DMG_VOLUME_NAME Quorvane)
else()
  set(CPACK_GENERATOR ZIP NSIS)
  set(CPACK_NSIS_DISPLAY_NAME Quorvane)
  set(CPACK_NSIS_PACKAGE_NAME Quorvane)
  set(CPACK_NSIS_INSTALLED_ICON_NAME quorvane.exe)
  set(CPACK_NSIS_MUI_FINISHPAGE_RUN quorvane.exe)
  set(CPACK_NSIS_EXECUTABLES_DIRECTORY .)
  # The installer removes an earlier version before it installs this one.
  set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
endif()
include(CPack)
