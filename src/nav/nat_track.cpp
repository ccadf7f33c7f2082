#include "nat_track.h"

#include "core/text.h"

namespace skua {

NATTrack ReadTrackLine(std::string_view line) {
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.remove_suffix(1);
    NATTrack track{GetField(line, 1, " "), {}};
    for (int word = 2; word <= kNATWordsRead; ++word) {
        std::string point = GetField(line, word, " ");
        if (point.empty()) break;
        track.points.push_back(std::move(point));
    }
    return track;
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
