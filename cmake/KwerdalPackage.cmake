# The Debian package (scripts/package): CPack lays it out from the install rules of KwerdalInstall.cmake.
# Its dependencies are what dpkg-shlibdeps finds the program and kwerdal-bank linking, plus what they
# load at run time without linking it: Qt's platform plugins, the GStreamer elements that play WMV
# films (the ASF demuxer is in -ugly, the WMV decoders in -libav), and a font for the text that is not
# set in the Gelasio the program carries.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kwerdal)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Kwerdal developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "trainer for the Polish driving-licence theory exam")
set(CPACK_PACKAGE_DESCRIPTION
    "Kwerdal prepares learners for the theory exam of the Polish driving licence.\n\
It has a learning mode with a list of questions to repeat, timed exam\n\
simulations scored like the real exam (32 questions, 74 points, 68 to pass),\n\
statistics, test reports on paper or as PDF, and pages on road signs and\n\
traffic rules. A sample set of questions comes with it; kwerdal-bank imports\n\
the official workbook into an installation of the learner's own.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "The Kwerdal developers <kontakt@kwerdal.pl>")
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://www.kwerdal.pl)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "qt6-qpa-plugins, gstreamer1.0-plugins-base, gstreamer1.0-plugins-good, gstreamer1.0-plugins-ugly, \
gstreamer1.0-libav, fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")
# The control files with the permissions Debian asks for.
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

# Debian wants the package's copyright and a compressed changelog in its doc folder.
configure_file(packaging/changelog.in changelog.Debian @ONLY)
add_custom_command(OUTPUT changelog.Debian.gz COMMAND gzip -n -9 -c changelog.Debian > changelog.Debian.gz
  DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/changelog.Debian VERBATIM)
add_custom_target(kwerdal_changelog ALL DEPENDS changelog.Debian.gz)
install(FILES packaging/copyright ${CMAKE_CURRENT_BINARY_DIR}/changelog.Debian.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})

include(CPack)
