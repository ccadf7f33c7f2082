/*
 * Checks ReadCoordinateFix on latitude/longitude fix notations, the canonical name and the
 * position it gives, and CanonicalRoutePoint. Longitudes come out negative, i.e. west. For
 * example, "5530N02000W" reads as 55.5 and -20 and is named "5530/20", while "5500N02000W" drops
 * the zero minutes and becomes "5520".
 */
#include "core/coordinate_fix.h"

#include <gtest/gtest.h>

namespace skua {
namespace {

TEST(CoordinateFix, ReadsEveryNotationInUseIntoItsCanonicalName) {
    struct Case {
        const char* text;
        const char* canonical;
        GeoPoint position;
    } cases[] = {
        {"5020", "5020", {50, -20}},
        {"50/20", "5020", {50, -20}},
        {"5530/20", "5530/20", {55.5, -20}},
        {"5500/20", "5520", {55, -20}},
        {"5520N", "5520", {55, -20}},
        {"6230N", "6230", {62, -30}},
        {"55N020W", "5520", {55, -20}},
        {"5530N02000W", "5530/20", {55.5, -20}},
        {"5500N02000W", "5520", {55, -20}},
        {"5959N", "5959", {59, -59}},
        {"0000N", "0000", {0, 0}},
        {"5915/05", "5915/05", {59.25, -5}},
        {"90N099W", "9099", {90, -99}},
    };
    // Each accepted text must also survive a round trip: its canonical name reads back as an equal
    // fix.
    for (const Case& c : cases) {
        const std::optional<CoordinateFix> fix = ReadCoordinateFix(c.text);
        ASSERT_TRUE(fix) << c.text;
        EXPECT_EQ(CanonicalName(*fix), c.canonical) << c.text;
        EXPECT_EQ(FixPosition(*fix), c.position) << c.text;
        // The canonical name reads back as the same fix.
        EXPECT_EQ(ReadCoordinateFix(CanonicalName(*fix)), fix) << c.text;
    }
}

// Refused: wrong lengths, letters in digit places, south or east, non-zero longitude minutes, 60
// minutes, latitude past 90, lowercase, and surrounding blanks or trailing characters.
TEST(CoordinateFix, RefusesEveryOtherShape) {
    for (const char* text : {
             "",         "502",        "50200",       "DOTY",        "SOCA",        "5/020",       "50/2A",
             "5O20",     "55/020",     "5530/2",      "5530/200",    "5520S",       "5520W",       "55N20W",
             "55N120W",  "55N020E",    "55S020W",     "5530N02030W", "5530N2000W",  "5560/20",     "5560N02000W",
             "9520",     "9030/20",    "55n020w",     " 5020",       "5020 ",       "5530/20X",
         })
        EXPECT_EQ(ReadCoordinateFix(text), std::nullopt) << '"' << text << '"';
}

TEST(CoordinateFix, RoutePointsAreKeptCanonicalWhateverTheCase) {
    // Lowercase is accepted here though ReadCoordinateFix refuses "55n020w", and a point that is
    // no fix, like "malot", comes back unchanged.
    EXPECT_EQ(CanonicalRoutePoint("55n020w"), "5520");
    EXPECT_EQ(CanonicalRoutePoint("50/20"), "5020");
    EXPECT_EQ(CanonicalRoutePoint("5530/20"), "5530/20");
    EXPECT_EQ(CanonicalRoutePoint("malot"), "malot");
    EXPECT_EQ(CanonicalRoutePoint(""), "");
}

}  // namespace
}  // namespace skua
