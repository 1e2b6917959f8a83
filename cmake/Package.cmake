# The Debian package, made by `cpack -G DEB` in a build folder (see
# scripts/package): everything `cmake --install` puts under /usr.

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME pelagor)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Pelagor developers")
set(CPACK_PACKAGE_CONTACT "${PELAGOR_MAINTAINER}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS ${CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "firmware upgrade wizard for Quorvel audio devices")
set(CPACK_PACKAGE_DESCRIPTION [[
Pelagor upgrades the firmware of a Quorvel audio device over an RS-232
serial cable. It loads an upgrade file, asks for the device to be switched
on, exchanges a handshake with it and sends the image in 128 acknowledged
blocks, then says plainly whether the upgrade worked.

This package holds three programs:
 - pelagor, the Quorvel Upgrade Wizard (a Qt desktop program);
 - pelagor-cli, the same upgrade from a terminal or a script;
 - quorvel-sim, a simulated device, to try the upgrade without one.
]])

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${PELAGOR_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${PELAGOR_HOMEPAGE}")
# The libraries come from the binaries; the font is what the wizard's
# dialogs and page are laid out with, which no library asks for.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation")
# Qt's own texts (its buttons, the file dialog) in the owner's language, and
# Qt's platform for Wayland sessions: without them the wizard still runs,
# with those texts in English, or through Xwayland.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, qt6-wayland")
# Maintainer scripts: udev applies the package's rules on install and
# forgets them on removal.
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA ${PROJECT_SOURCE_DIR}/data/debian/postinst
                                       ${PROJECT_SOURCE_DIR}/data/debian/postrm)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

include(CPack)
