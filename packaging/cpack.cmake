# The Debian package, made by CPack from the install rules: `cpack` in a built folder
# writes nefelio_VERSION_ARCH.deb. `./scripts/dev.sh package` makes it from a release
# build.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME nefelio)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT ${NEFELIO_PACKAGE_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "amateur weather forecast from the clouds, the zone and the wind")
# The long description, in lines as the package's control file wants them.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
    "Nefelio is a small desktop program with a Spanish interface. The user picks"
    "the photograph of the cloud that looks like the sky, the northern or southern"
    "half of a map of Spain and the wind direction; Nefelio answers with a forecast"
    "for the next 12 to 36 hours for each half of the year and points at the"
    "current season.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
# Installed where the distribution's own programs are, whatever prefix the build was
# configured with; the menu entry is written for this prefix when it is installed.
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
# The libraries the program links (Qt 6 Widgets) and those its sound module links
# (libsndfile, the PulseAudio client library) come from dpkg-shlibdeps, which reads
# both; besides them it needs Qt's X11 platform plugin (only recommended by Qt), the
# fonts it draws its texts in and the desktop's bell.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "qt6-qpa-plugins, fonts-liberation2, fonts-dejavu-core, fonts-dejavu-extra, sound-theme-freedesktop")
include(CPack)
