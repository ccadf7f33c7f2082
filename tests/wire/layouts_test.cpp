// The records both programs speak, stated once.
#include <gtest/gtest.h>

#include "wire/flight_layouts.h"
#include "wire/split.h"

namespace skua {
namespace {

TEST(FlightLayouts, EachRecordHasItsFieldsInTheirPlaces) {
    EXPECT_EQ(kFlightRecord.size(), 16u);
    EXPECT_EQ(kFlightRecord.front(), FlightField::Flightnum);
    EXPECT_EQ(kFlightRecord.back(), FlightField::Notes);

    // The handoff record is the flight record and the facility the flight comes from.
    ASSERT_EQ(kHandoffRecord.size(), kFlightRecord.size() + 1);
    EXPECT_TRUE(std::equal(kFlightRecord.begin(), kFlightRecord.end(), kHandoffRecord.begin()));
    EXPECT_EQ(kHandoffRecord.back(), FlightField::HandoffFacility);
    EXPECT_EQ(kHandoffMessagePieces, 21u);  // command, sender, receiver, 17 fields, the end

    EXPECT_EQ(kSessionLine.size(), 19u);
    EXPECT_TRUE(std::equal(kFlightRecord.begin(), kFlightRecord.end(), kSessionLine.begin()));
    EXPECT_EQ(kSessionLine[16], FlightField::HandoffState);
    EXPECT_EQ(kSessionLine[18], FlightField::HandoffTime);
}

TEST(SplitAll, KeepsEmptyPiecesAndEndsOnAnEmptySeparator) {
    struct Case {
        const char* text;
        const char* delimiter;
        std::vector<std::string_view> pieces;
    } cases[] = {
        {"A||B||", "||", {"A", "B", ""}},
        {"||", "||", {"", ""}},
        {"", "::", {""}},
        {"no separator", "||", {"no separator"}},
        {"A||B", "", {"A||B"}},
    };
    for (const Case& c : cases) EXPECT_EQ(SplitAll(c.text, c.delimiter), c.pieces) << c.text << " / " << c.delimiter;
}

}  // namespace
}  // namespace skua
