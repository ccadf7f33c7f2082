#pragma once
// What an operator can set for the host, with the defaults it serves with.
#include <cstdint>
#include <string>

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
    // Sign-on attempts (failed, or still being checked) before further ones are refused
    // for the rest of the window: per name from one address, and per address. An address
    // that did not guess is never refused for another's guesses.
    int failuresPerNameAndAddress = 10;
    int failuresPerAddress = 30;
    std::int64_t failureWindowMs = 15 * 60 * 1000;
    // An attempt still being checked after this long was left by an instance that stopped
    // (a check waits 5 s for its turn and takes well under a second).
    std::int64_t attemptUnderWayMs = 60 * 1000;
    // A sign-on still waiting for its password check after this long is told the host is
    // busy (the workstation gives up after 20 s).
    int passwordCheckWaitMs = 5000;
    // Sign-ons under way at once (waiting for or in their password check), as a whole and
    // per address: within a few of the host's 512 connections, and about as many as the
    // checks can serve within the wait above. Beyond, "Host busy" at once.
    int signOnsUnderWay = 64;
    int signOnsUnderWayPerAddress = 4;
    // Password checks of one name, from every address together: one a second, in turn by
    // address, with a few waiting; more are refused at once (not counted as attempts).
    int nameCheckSpacingMs = 1000;
    int signOnsWaitingPerName = 4;
    int signOnsWaitingPerNameAndAddress = 1;
    // Sessions of one account at once, at different facilities: every session that has
    // neither ended nor expired counts; one more ends the oldest.
    int sessionsPerAccount = 3;
    // Handoffs per account: a controller hands a flight off every few seconds at most.
    double handoffsPerSecond = 1;
    double handoffBurst = 5;
    // Handoffs not yet delivered, per receiving facility and per sending account.
    int waitingHandoffsPerReceiver = 100;
    int waitingHandoffsPerAccount = 100;
    // The workstation drops a poll reply that comes 59 clock minutes or more after its
    // sign-on, so no handoff is offered to a sign-on this old: it would be lost.
    int handoffOfferMinutes = 58;
    // A handoff whose receiver has not polled for it within a day is dropped (and logged):
    // it no longer counts against either side's limit.
    std::int64_t handoffWaitSeconds = 24 * 3600;
    // The name of this host instance among those sharing the database, the same across its
    // restarts: a starting instance releases the offers it made before, and only those.
    std::string instance = "local";
    // An offer still unsettled after this long was made by an instance that stopped
    // answering, since an exchange ends within the HTTP time-outs (10 s to write the
    // reply, 10 s for the workstation to close): its handoffs wait again.
    int offerTimeoutSeconds = 60;
    // Cost of the stand-in hash checked for unknown names, so that they take as long as
    // known ones; must match the cost of the real accounts.
    HashCost accountHashCost = HashCost::Interactive;
    int sessionMinutes = 60;  // a sign-on lasts as long as the workstation allows
    int onLineSeconds = 180;  // "LIST" names the facilities heard from this recently
    int listLimit = 100;      // the workstation keeps 100 names
    int handoffsPerReply = 50;
    int betaReportsPerHour = 10;
    // A session asks for the network's positions at most this often (the workstation asks
    // every 15 s; the feed changes no faster).
    std::int64_t positionsIntervalMs = 5000;
};

}  // namespace skua::server
