# Installing the workstation and the service host, and their Debian packages:
#   cpack -G DEB        (in the build folder) makes skua_<version>_<arch>.deb and
#                       skua-server_<version>_<arch>.deb
set(packaging ${CMAKE_SOURCE_DIR}/packaging)

# The workstation: the program, its desktop entry and icon, the data credits.
install(TARGETS skua RUNTIME DESTINATION bin COMPONENT workstation)
install(FILES ${packaging}/skua.desktop DESTINATION share/applications COMPONENT workstation)
install(FILES ${packaging}/skua.svg DESTINATION share/icons/hicolor/scalable/apps COMPONENT workstation)
install(FILES ${packaging}/copyright DESTINATION share/doc/skua COMPONENT workstation)

# The service host: the program, its systemd unit and settings; its user and database
# folder are made when the package is installed.
install(TARGETS skua-server RUNTIME DESTINATION bin COMPONENT server)
install(FILES ${packaging}/skua-server.service DESTINATION /lib/systemd/system COMPONENT server)
install(FILES ${packaging}/skua-server.conf DESTINATION /etc/skua COMPONENT server)
install(FILES ${packaging}/copyright DESTINATION share/doc/skua-server COMPONENT server)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME skua)
set(CPACK_PACKAGE_VENDOR "SKUA developers")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL workstation server)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "SKUA developers <skua@localhost>")
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
# Depends: what the programs' shared libraries come from, and what they load without
# linking it (the display plugins, the icon engine that draws the SVG icon, the fallback
# fixed-pitch font).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_WORKSTATION_PACKAGE_NAME skua)
set(CPACK_DEBIAN_WORKSTATION_PACKAGE_DEPENDS "qt6-qpa-plugins, libqt6svg6, fonts-dejavu-core")
string(CONCAT CPACK_COMPONENT_WORKSTATION_DESCRIPTION
    "Oceanic air traffic control workstation for a flight-simulation network\n"
    " One controller's North Atlantic sector: flight strips, clearances, position reports\n"
    " and estimates, lists and a plot, a two-hour conflict probe, the NAT tracks, and\n"
    " flights shared with the other controllers on line through a service host.")
set(CPACK_DEBIAN_SERVER_PACKAGE_NAME skua-server)
set(CPACK_DEBIAN_SERVER_PACKAGE_DEPENDS "passwd")
set(CPACK_DEBIAN_SERVER_PACKAGE_CONTROL_EXTRA
    "${packaging}/server/postinst;${packaging}/server/prerm;${packaging}/server/postrm;${packaging}/server/conffiles")
set(CPACK_DEBIAN_SERVER_PACKAGE_CONTROL_STRICT_PERMISSION ON)
string(CONCAT CPACK_COMPONENT_SERVER_DESCRIPTION
    "Service host shared by the SKUA oceanic controllers on line\n"
    " Signs controllers on, keeps their flights, passes handoffs between them and looks\n"
    " callsigns up on the network's data feed. Runs as the systemd service skua-server.")
include(CPack)
