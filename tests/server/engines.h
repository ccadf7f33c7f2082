#pragma once
// The host's tests run on both storage engines.
#include <gtest/gtest.h>

#include "scratch_database.h"

namespace skua::server::test {

inline const auto kBothEngines = ::testing::Values(Engine::Sqlite, Engine::Postgres);

// "Sqlite" or "Postgres" in the names of the parameterised tests.
inline std::string EngineName(const ::testing::TestParamInfo<Engine>& info) {
    return info.param == Engine::Sqlite ? "Sqlite" : "Postgres";
}

}  // namespace skua::server::test
