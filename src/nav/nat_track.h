#pragma once
// A track of the North Atlantic track message as its stored line gives it: the first word is
// the track's letter, the following words its points in the direction of flight ("A ERAKA
// 6020 6130 6140 6050 MOATT LOMTA").
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace skua {

// The most words of a line that are read: the letter and up to 19 points.
inline constexpr int kNATWordsRead = 20;

struct NATTrack {
    std::string letter;
    std::vector<std::string> points;
};

// The track of one stored line (its line end, if any, left out); words are separated by
// one or more blanks.
NATTrack ReadTrackLine(std::string_view line);

// The track named `letter` among the stored lines; none when no line is that track's.
std::optional<NATTrack> FindTrack(std::span<const std::string> lines, std::string_view letter);

}  // namespace skua
