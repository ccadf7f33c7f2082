/*
 * Bans a facility's controllers for a number of minutes and marks their sign-ons to be ended, both
 * in one transaction, then reports how many sign-ons were marked.
 */
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "commands/commands.h"
#include "store/database.h"
#include "store/sessions.h"

namespace skua::server {

int KillCommand(const CommandLine& line) {
    const std::string& facility = line.operands.front();
    const std::string banText = line.Option("ban-minutes", "10");
    char* end = nullptr;
    const long banMinutes = std::strtol(banText.c_str(), &end, 10);
    // strtol leaves end at the first character it did not use, so "10m" fails. Empty text is
    // tested on its own, because end would then sit on the terminator and pass. The upper bound,
    // 7*24*60, is 10080 minutes, a week.
    if (banText.empty() || *end != '\0' || banMinutes < 0 || banMinutes > 7 * 24 * 60) {
        std::fprintf(stderr, "skua-server: --ban-minutes needs a number of minutes from 0 to 10080\n");
        return 2;
    }
    try {
        const std::unique_ptr<Database> db = Database::Open(line.Option("database", kDefaultDatabase));
        const std::int64_t now = std::time(nullptr);
        Transaction tx = db->Begin();
        // The ban runs from now to now plus the minutes times 60: the default 10 gives 600
        // seconds, and 0 gives a ban that ends at once.
        BanFromFacility(tx, facility, now, now + banMinutes * 60);
        const int marked = RequestKill(tx, facility, now);
        tx.Commit();
        std::printf(
            "%d sign-on(s) at %s disconnected: refused from now on, told so at their next poll; may not sign on "
            "there again for %ld min\n",
            marked, facility.c_str(), banMinutes);
    } catch (const StoreError& e) {
        std::fprintf(stderr, "skua-server: %s\n", e.what());
        return 1;
    }
    return 0;
}

}  // namespace skua::server
