#pragma once
// Where a pilot is now, as the "Located in" text of a search reply.
#include <string>

#include "feed/fix_finder.h"

namespace skua::server {

// The position in the oceanic style, degrees and minutes: "5230N 02015W".
std::string FormatPosition(double latitudeDeg, double longitudeDeg);

// "25 NM from RESNO, 5512N 01540W" near a named fix of `fixes`; the position alone
// when no fix lies within 250 NM or there is no fix table.
std::string LocatedIn(double latitudeDeg, double longitudeDeg, const FixFinder* fixes);

}  // namespace skua::server
