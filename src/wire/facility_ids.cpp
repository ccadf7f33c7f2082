/*
 * Holds the fixed lists of sign-on facilities and tracks, each built once on first use. It forms
 * and checks facility ids from them: a facility alone, or a facility followed by one space and a
 * track.
 */
#include "facility_ids.h"

#include <algorithm>

namespace skua {

const std::vector<std::string>& SignOnFacilities() {
    static const std::vector<std::string> facilities{"CORVEL", "SHANWICK", "SANTA MARIA"};
    return facilities;
}

const std::vector<std::string>& SignOnTracks() {
    static const std::vector<std::string> tracks = [] {
        std::vector<std::string> list{"NORTH", "SOUTH"};
        // Letters then digits give 2 + 26 + 9 = 37 tracks, so AllFacilityIds yields 3 × (1 + 37) =
        // 114 ids.
        for (char c = 'A'; c <= 'Z'; ++c) list.push_back(std::string("TRACK ") + c);
        for (char c = '1'; c <= '9'; ++c) list.push_back(std::string("TRACK ") + c);
        return list;
    }();
    return tracks;
}

std::vector<std::string> AllFacilityIds() {
    std::vector<std::string> ids;
    for (const std::string& facility : SignOnFacilities()) {
        ids.push_back(facility);
        for (const std::string& track : SignOnTracks()) ids.push_back(facility + " " + track);
    }
    return ids;
}

bool IsFacilityId(std::string_view id) {
    for (const std::string& facility : SignOnFacilities()) {
        if (!id.starts_with(facility)) continue;
        const std::string_view rest = id.substr(facility.size());
        // Only an exact match passes: "SHANWICK" alone, or "SHANWICK TRACK C" through the track
        // lookup; "SHANWICKX" or a double space fails.
        if (rest.empty()) return true;
        if (rest.front() == ' ' &&
            std::ranges::find(SignOnTracks(), rest.substr(1)) != SignOnTracks().end())
            return true;
    }
    return false;
}

}  // namespace skua
