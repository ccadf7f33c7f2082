#pragma once
// A track of the North Atlantic track message as its stored line gives it: the first word is
// the track's letter, the following words its points in the direction of flight ("A ERAKA
// 6020 6130 6140 6050 MOATT LOMTA").
#include <array>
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

// The points of each track of the loaded track message, by letter: what "NATx" in a route
// stands for. Made empty, no track is loaded.
class LoadedTracks {
public:
    LoadedTracks() = default;
    // The tracks of the stored lines whose letter is one of A to Z.
    explicit LoadedTracks(std::span<const std::string> lines);
    // The points of track `letter`; none when it is not loaded.
    const std::vector<std::string>* Find(char letter) const;

private:
    std::array<std::optional<std::vector<std::string>>, 26> m_points;
};

}  // namespace skua
