/*
 * Reads three dot-separated decimal numbers with from_chars and requires that the whole text be
 * used.
 */
#include "protocol/program_version.h"

#include <charconv>

namespace skua::server {

std::optional<ProgramVersion> ParseProgramVersion(std::string_view text) {
    int parts[3] = {};
    const char* at = text.data();
    const char* end = text.data() + text.size();
    for (int i = 0; i < 3; ++i) {
        if (i > 0) {
            if (at == end || *at != '.') return std::nullopt;
            ++at;
        }
        const auto [next, error] = std::from_chars(at, end, parts[i]);
        // from_chars accepts a leading minus, so "1.-1.3" is refused here; a number too large for
        // int fails too.
        if (error != std::errc() || next == at || parts[i] < 0) return std::nullopt;
        at = next;
    }
    if (at != end) return std::nullopt;
    return ProgramVersion{parts[0], parts[1], parts[2]};
}

}  // namespace skua::server
