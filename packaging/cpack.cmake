# SPDX-License-Identifier: GPL-3.0-or-later
# The packages of `make package`: a Debian package and a .tar.gz of the install tree, in
# build/.../packages. Settings for other platforms' packages belong here too.
set(CPACK_PACKAGE_NAME quorvane)
set(CPACK_PACKAGE_VENDOR "The Quorvane developers")
set(CPACK_PACKAGE_CONTACT ${QUORVANE_MAINTAINER})
set(CPACK_PACKAGE_HOMEPAGE_URL ${QUORVANE_WEBSITE})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "editor for the text data files of Jagged Alliance 2")
# Debian's lines of at most 80 columns.
set(CPACK_PACKAGE_DESCRIPTION
    "Quorvane edits the .edt files in which the game Jagged Alliance 2 keeps its
texts: item descriptions, e-mails, biographies, quests and more. Open a game
file, pick a record, change the texts of its fields and save the file back in
the game's exact format. The layouts of the game's files come from a catalogue
that modders can extend.
.
The command-line tool quorvane-edt exports and imports the texts as JSON or
CSV, checks files and shows the texts that differ between two of them, for
scripts, version control and translation tools.")
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/packages)
set(CPACK_GENERATOR DEB TGZ)
# Release binaries without their debugging sections, and folders the same on every machine.
set(CPACK_STRIP_FILES ON)
set(CPACK_QUORVANE_STRIP ${CMAKE_STRIP})
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/strip_comments.cmake)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION editors)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${QUORVANE_MAINTAINER})
# The libraries' packages are worked out from the binaries by dpkg-shlibdeps and added to these:
# Qt's platform plugins, which the editor cannot start without, are only recommended by Qt.
set(CPACK_DEBIAN_PACKAGE_DEPENDS qt6-qpa-plugins)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# "Edit types.ini with Notepad" opens the desktop's text editor through xdg-open; the fonts draw
# the Cyrillic, Polish and Chinese texts of the game's language versions.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils, fonts-dejavu-core, fonts-noto-cjk")
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)

include(CPack)
