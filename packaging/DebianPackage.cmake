# The Debian package made by `cpack -G DEB`: what `cmake --install` installs, under /usr, with the
# programs in /usr/games and the package's own copyright and changelog added.

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kilu)
set(CPACK_PACKAGE_VENDOR "The キルー developers")
set(CPACK_PACKAGE_CONTACT ${KILU_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "pentomino puzzle with a Japanese interface")
set(CPACK_PACKAGE_DESCRIPTION
    "キルー (kilu) is a desktop pentomino puzzle with a Japanese interface. Pack the
twelve pentominoes into a 3x20, 4x15, 5x12 or 6x10 rectangle, starting with the
X piece on a starred cell.

Finished boards are saved under the player's creator name; the program finds
every completion of a partial board and shows the built-in archive of all
answers (2339 for 6x10). The companion command kilutool solves boards given as
text and lists the game's record files.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
# Directories the package creates are 0755 whatever the umask of the build.
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                                                WORLD_READ WORLD_EXECUTE)

# One package of every install component but "programs", whose programs in bin/ the component
# "debian" puts in games/ instead.
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_GROUPING ALL_COMPONENTS_IN_ONE)
if(CMAKE_INSTALL_DEFAULT_COMPONENT_NAME)
  set(CPACK_COMPONENTS_ALL ${CMAKE_INSTALL_DEFAULT_COMPONENT_NAME} debian)
else()
  set(CPACK_COMPONENTS_ALL Unspecified debian)
endif()

set(CPACK_DEBIAN_PACKAGE_NAME kilu)
set(CPACK_DEBIAN_PACKAGE_RELEASE ${KILU_DEBIAN_RELEASE})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${KILU_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries come from dpkg-shlibdeps; the typeface the board and the dialogs are drawn in is
# named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS fonts-ipaexfont-mincho)
# Qt's own texts (the buttons of its message boxes and file dialogs) in Japanese.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-translations-l10n)

include(CPack)
