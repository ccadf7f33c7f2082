#include "nat_track.h"

#include <algorithm>

#include "core/text.h"

namespace skua {

NATTrack ReadTrackLine(std::string_view line) {
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.remove_suffix(1);
    const std::vector<std::string_view> words = GetFields(line, " ");
    if (words.empty()) return {};
    const size_t pointsRead = std::min<size_t>(words.size(), kNATWordsRead);
    return {std::string(words.front()), std::vector<std::string>(words.begin() + 1, words.begin() + pointsRead)};
}

std::optional<NATTrack> FindTrack(std::span<const std::string> lines, std::string_view letter) {
    for (const std::string& line : lines) {
        if (line.empty()) continue;
        NATTrack track = ReadTrackLine(line);
        if (track.letter == letter) return track;
    }
    return std::nullopt;
}

}  // namespace skua
