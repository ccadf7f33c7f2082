#include <cstdio>
#include <ctime>

#include "commands/commands.h"
#include "store/database.h"
#include "store/sessions.h"

namespace skua::server {

int KillCommand(const CommandLine& line) {
    const std::string& facility = line.operands.front();
    try {
        const std::unique_ptr<Database> db = Database::Open(line.Option("database", kDefaultDatabase));
        Transaction tx = db->Begin();
        const int marked = RequestKill(tx, facility, std::time(nullptr));
        tx.Commit();
        std::printf("%d sign-on(s) at %s disconnected: refused from now on, told so at their next poll\n", marked,
                    facility.c_str());
    } catch (const StoreError& e) {
        std::fprintf(stderr, "skua-server: %s\n", e.what());
        return 1;
    }
    return 0;
}

}  // namespace skua::server
