/*
 * Parses stored North Atlantic track lines into a letter and its points, and indexes the loaded
 * tracks by letter. ReadTrackLine is the one parser behind both lookups. FindTrack scans the lines
 * on every call, while LoadedTracks reads all lines once into 26 slots, one per letter, so each
 * Find afterwards is a direct lookup.
 */
#include "nat_track.h"

#include <algorithm>

#include "core/text.h"
#include "wire/split.h"

namespace skua {

NATTrack ReadTrackLine(std::string_view line) {
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.remove_suffix(1);
    const std::vector<std::string_view> words = GetFields(line, " ");
    if (words.empty()) return {};
    // Only the first 20 words count. A line of 25 words gives its letter and 19 points, and a
    // one-word line gives a track with no points.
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

LoadedTracks::LoadedTracks(std::span<const std::string> lines) {
    for (const std::string& line : lines) {
        NATTrack track = ReadTrackLine(line);
        // A line whose first word is not a single letter A to Z is skipped. For a repeated letter
        // the first line wins, because a filled slot is never overwritten.
        if (track.letter.size() != 1 || track.letter[0] < 'A' || track.letter[0] > 'Z') continue;
        std::optional<std::vector<std::string>>& points = m_points[track.letter[0] - 'A'];
        if (!points) points = std::move(track.points);
    }
}

const std::vector<std::string>* LoadedTracks::Find(char letter) const {
    if (letter < 'A' || letter > 'Z') return nullptr;
    const std::optional<std::vector<std::string>>& points = m_points[letter - 'A'];
    // The pointer points into this object, so it stays valid only while the object lives. A loaded
    // track with no points gives a non-null pointer to an empty vector.
    return points ? &*points : nullptr;
}

}  // namespace skua
