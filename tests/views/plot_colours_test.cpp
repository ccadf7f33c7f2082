// The plot is black: what is drawn on it must stand out against it, and the track lines must
// not be taken for anything a flight is drawn in.
#include "views/plot_colours.h"

#include <cmath>
#include <cstdint>

#include <gtest/gtest.h>

#include "../support/contrast.h"

namespace skua {
namespace {

double Distance(uint32_t a, uint32_t b) {
    const auto d = [&](int shift) { return double(int(a >> shift & 0xFF) - int(b >> shift & 0xFF)); };
    return std::sqrt(d(16) * d(16) + d(8) * d(8) + d(0) * d(0));
}

TEST(PlotColours, TracksReadWellOnTheBlackPlotAndDifferFromEveryFlightColour) {
    EXPECT_GE(test::ContrastRatio(kTrackColour, kChartBackColour), 7.0);
    const struct {
        const char* what;
        uint32_t colour;
    } flightColours[] = {
        {"flight", kSymbolColour},   {"selected", kSelectedColour},     {"conflict", kConflictColour},
        {"overdue", kOverdueColour}, {"deviation", kDeviationColour}, {"tag pressed", kPlotPressedColour}, {"track name", kTrackNameColour},
    };
    for (const auto& c : flightColours) {
        EXPECT_GE(test::ContrastRatio(c.colour, kChartBackColour), 4.5) << c.what;
        EXPECT_GE(Distance(kTrackColour, c.colour), 100.0) << c.what;
    }
}

}  // namespace
}  // namespace skua
