#pragma once
// What an operator can set for the host, with the defaults it serves with.
#include <cstdint>

#include "protocol/program_version.h"
#include "security/credentials.h"

namespace skua::server {

struct HostConfig {
    // Workstations older than this get "VERSION" when they sign on.
    ProgramVersion newestVersion{1, 1, 309};
    // Per access token. A workstation polls about once a minute; a burst covers a sign-on
    // followed by handoffs and a report.
    double requestsPerSecond = 10;
    double requestBurst = 20;
    // Failed sign-ons before further attempts are refused for the rest of the window.
    int failuresPerName = 10;
    int failuresPerAddress = 30;
    std::int64_t failureWindowMs = 15 * 60 * 1000;
    // Cost of the stand-in hash checked for unknown names, so that they take as long as
    // known ones; must match the cost of the real accounts.
    HashCost accountHashCost = HashCost::Interactive;
    int sessionMinutes = 60;  // a sign-on lasts as long as the workstation allows
    int onLineSeconds = 180;  // "LIST" names the facilities heard from this recently
    int listLimit = 100;      // the workstation keeps 100 names
    int handoffsPerReply = 50;
    int betaReportsPerHour = 10;
};

}  // namespace skua::server
