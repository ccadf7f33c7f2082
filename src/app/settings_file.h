#pragma once
// The installation's settings, read from "skua.ini" in the working folder. Keys, all
// optional (a missing or unusable value keeps the built-in default):
//   [nat]      pageUrl = https://...           the published NAT track message page
//   [service]  scheme  = http | https          how the service host is reached
//              host    = name-or-address:port  the service host
//   [navdata]  fixFile = path                  the controller's own fix file, relative to
//                                              the working folder or absolute
//   [alerts]   overdueMinutes = 3              minutes past its estimate before a flight's
//                                              missing position report is alerted (0 to 720)
//              levelToleranceFeet = 300        feet off its cleared level before a held flight
//                                              is alerted (100 to 2000)
//              routeToleranceNm = 10           nautical miles off its cleared leg before a held
//                                              flight is alerted (2 to 100)
//              noClearanceMinutes = 30         minutes before its entry that a flight coming
//                                              without a clearance is alerted (5 to 120)
//   [plot]     view = 54.5000 -34.0000 0       the plot's centre and zoom steps, kept by the
//                                              workstation whenever the controller changes them
//   [network]  positions = on | off            ask the service host for the network's
//                                              positions while signed on (on)
//              traffic = on | off              grey crosses of the pilots not held here (on)
//              autoReports = on | off          reports made from the positions (on)
//              reviseMinutes = 3               revise an estimate once it differs from the
//                                              network's by this many minutes (1 to 60)
// The sign-on password is deliberately not among them: it is never written to disk.
#include <QString>

#include "core/settings.h"

namespace skua {

Settings LoadSettings(const QString& iniFile);

}  // namespace skua
