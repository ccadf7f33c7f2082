#include "practice_flight.h"

#include <algorithm>
#include <cmath>

#include "core/text.h"
#include "wire/split.h"

namespace skua {

namespace {

// A whole number 0..count-1 from one draw in [0, 1); a draw outside that range from a
// faulty source still gives a valid index.
int DrawIndex(RandomSource& random, int count) {
    return std::clamp(static_cast<int>(random.Next() * count), 0, count - 1);
}

}  // namespace

PracticeFlight DrawPracticeFlight(RandomSource& random) {
    PracticeFlight f;
    const std::string_view airline = kPracticeAirlines[DrawIndex(random, kPracticeAirlines.size())];
    f.Flightnum = std::string(airline) + std::to_string(std::lround(random.Next() * 999));

    const int track = DrawIndex(random, kPracticeTracks.size());
    const std::string_view line = kPracticeTracks[track];
    f.Track = std::string(line.substr(0, 1));
    f.Fplan = std::string(line.substr(2));
    f.east = track > 4;

    // Words counted from 0 (the letter); the reporting point is word 3, 4 or 5.
    const int word = DrawIndex(random, 3) + 3;
    f.WPT1 = GetField(line, word + 1, " ");
    f.WPT2 = GetField(line, word + 2, " ");
    f.WPT3 = GetField(line, word + 3, " ");

    f.Mach = std::to_string(72 + DrawIndex(random, 16));
    f.FL = std::to_string((29 + DrawIndex(random, 12)) * 10);
    return f;
}

}  // namespace skua
