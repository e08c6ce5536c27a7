# Where `cmake --install` puts Kwerdal: the launcher as bin/kwerdal, the program beside its own plugins in
# lib/kwerdal/, the sample installation in share/kwerdal/content (where kwerdal-bank looks for it beside
# itself), and what a desktop needs to list it: the entry, the icons, the AppStream data.
include(GNUInstallDirs)

set(KWERDAL_APP_ID pl.kwerdal.Kwerdal)
# Always lib/kwerdal, the place the launcher looks beside its own bin/: GNUInstallDirs' libdir would be
# lib/x86_64-linux-gnu under /usr on Debian, or lib64 elsewhere.
set(KWERDAL_LIBEXEC_DIR lib/kwerdal)

install(PROGRAMS scripts/kwerdal-launcher DESTINATION ${CMAKE_INSTALL_BINDIR} RENAME kwerdal)
install(TARGETS kwerdal RUNTIME DESTINATION ${KWERDAL_LIBEXEC_DIR})
if(TARGET kwerdal_webengine)
  install(TARGETS kwerdal_webengine LIBRARY DESTINATION ${KWERDAL_LIBEXEC_DIR})
endif()
# For a learner who imports the official workbook into an installation of their own.
install(TARGETS kwerdal-bank RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

install(DIRECTORY content/ DESTINATION ${CMAKE_INSTALL_DATADIR}/kwerdal/content)

install(FILES packaging/${KWERDAL_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
configure_file(packaging/${KWERDAL_APP_ID}.metainfo.xml.in ${KWERDAL_APP_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/${KWERDAL_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(size 16 24 32 48 64 128 256)
  install(FILES assets/icons/kwerdal-${size}.png DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
    RENAME ${KWERDAL_APP_ID}.png)
endforeach()

# The program carries the Gelasio font in its resources; its licence travels with it.
install(FILES assets/fonts/OFL.txt DESTINATION ${CMAKE_INSTALL_DOCDIR} RENAME OFL-Gelasio.txt)
