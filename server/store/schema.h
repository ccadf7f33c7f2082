#pragma once
// The tables of the host's database and their upgrades: one version table and ordered
// migrations, the same for both engines. A newer host upgrades an older database when it
// opens it; an older host refuses a newer database rather than misread it.
#include "store/database.h"

namespace skua::server {

// The schema version this host writes and reads.
int LatestSchemaVersion();

// Brings the database to LatestSchemaVersion() in one transaction; throws StoreError for a
// database newer than this host.
void MigrateSchema(Database& db);

}  // namespace skua::server
