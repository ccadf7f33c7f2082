// Random skies, each probed by the plain reference and by the production probe: the same
// alert lines in the same order and the same counts on every slot.
#include <random>

#include <gtest/gtest.h>

#include "../support/fakes.h"
#include "../support/probe_sky.h"
#include "../support/reference_probe.h"
#include "nav/conflict_probe.h"
#include "nav/dme.h"

namespace skua {
namespace {

using test::SkyFlight;

// Draws every random choice from one mt19937 seeded per sky, so a failing sky number reproduces
// the same flights.
class SkyMaker {
public:
    explicit SkyMaker(unsigned seed) : m_random(seed) {}

    double Uniform(double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(m_random); }
    int Int(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(m_random); }
    bool Chance(double p) { return Uniform(0, 1) < p; }
    template <typename T>
    const T& Pick(const std::vector<T>& v) { return v[Int(0, static_cast<int>(v.size()) - 1)]; }

    // A free slot anywhere in the table, so slot order is not the order of placing.
    int FreeSlot(const FlightStore& flights) {
        // Retries random slot numbers until it hits one with an empty callsign.
        for (;;) {
            const int slot = Int(0, kScannedSlots - 1);
            if (flights[slot].Flightnum.empty()) return slot;
        }
    }

    // A Mach written as a whole number from 76 to 86, in the same form as the other tests' "82".
    std::string Mach() { return std::to_string(Int(76, 86)); }

    // A flight somewhere within `rangeNm` of another one, heading roughly with, across or
    // against it: where losses of separation, near misses and just-clear pairs come from.
    SkyFlight Near(const FlightSlot& other, double rangeNm) {
        SkyFlight f;
        const double bearing = Uniform(0, 360);
        const double distance = Uniform(0, rangeNm);
        // Offsets by a random bearing and distance from the other flight. Where no destination
        // comes back, the other flight's own coordinate is used.
        f.latDeg = DestinationLatDeg({other.PosLat, other.PosLon}, distance, bearing).value_or(other.PosLat);
        f.lonDeg = DestinationLonDeg({other.PosLat, other.PosLon}, distance, bearing).value_or(other.PosLon);
        // 0 appears twice, so same-course pairs are drawn twice as often. Adding 360 before fmod
        // keeps a course in 0 to 360 non-negative for offsets down to -20.
        f.courseDeg = std::fmod(other.Course + Pick(std::vector<double>{0, 0, 15, -20, 90, 180, 170}) + 360, 360);
        f.FL = other.FL;
        return f;
    }

    std::mt19937 m_random;
};

enum class SkyKind { OceanicMix, InTrailStreams, OddValues, RouteChecks };

void MakeSky(SkyMaker& m, SkyKind kind, FlightStore& flights) {
    const std::vector<std::string> levels{"340", "350", "360"};
    // In-trail streams hold 2 to 16 flights; the other kinds hold 2 to 28.
    const int count = m.Int(2, kind == SkyKind::InTrailStreams ? 16 : 28);
    std::vector<int> placed;
    for (int n = 0; n < count; ++n) {
        SkyFlight f;
        f.callsign = "F" + std::to_string(n);
        f.FL = m.Pick(levels);
        f.Mach = m.Mach();
        f.latDeg = m.Uniform(35, 65);
        f.lonDeg = m.Uniform(-65, -10);
        f.courseDeg = m.Uniform(0, 360);
        if (kind == SkyKind::InTrailStreams) {
            f.FL = "350";
            // All stream flights are at FL350 heading 270 on 45, 47 or 49N between 40W and 20W, so
            // they share tracks and differ in speed.
            f.latDeg = 45 + 2 * m.Int(0, 2);
            f.lonDeg = m.Uniform(-40, -20);
            f.courseDeg = 270;
        } else if (!placed.empty() && m.Chance(0.5)) {
            const std::string callsign = f.callsign, mach = f.Mach;
            f = m.Near(flights[m.Pick(placed)], 180);
            f.callsign = callsign;
            f.Mach = mach;
        }
        // OddValues mixes in blank or unusual levels, unusable Machs, polar latitudes,
        // out-of-range longitudes and odd courses.
        if (kind == SkyKind::OddValues) {
            if (m.Chance(0.1)) f.FL = m.Pick(std::vector<std::string>{"", "0350", "450"});
            if (m.Chance(0.2)) f.Mach = m.Pick(std::vector<std::string>{"0", "-82", "T480", "1e308", "300", "4000", "1e-9"});
            if (m.Chance(0.1)) f.latDeg = m.Uniform(84, 90) * (m.Chance(0.5) ? 1 : -1);
            if (m.Chance(0.05)) f.lonDeg = m.Pick(std::vector<double>{1e5, -1e12, 179.9, -180});
            if (m.Chance(0.05)) f.courseDeg = m.Pick(std::vector<double>{-1, 360, 720, 1e7});
            if (m.Chance(0.05)) f.latDeg = 0, f.lonDeg = 0, f.courseDeg = 0;  // never extrapolated
        }
        const int slot = m.FreeSlot(flights);
        test::PlaceFlight(flights, slot, f);
        FlightSlot& s = flights[slot];
        // Some placed slots then lose their position, course or Mach directly in the table.
        if (kind == SkyKind::OddValues) {
            if (m.Chance(0.05)) s.PosLat = kNoValue;
            if (m.Chance(0.05)) s.Course = kNoValue;
            if (m.Chance(0.05)) s.Mach.clear();
        }
        // Every RouteChecks flight, and about a fifth of the others, gets a last and next fix, an
        // inbound flag and times from 1400 to 1425, with an occasional "1e3".
        if (kind == SkyKind::RouteChecks || m.Chance(0.2)) {
            const std::vector<std::string> fixes{"5020", "5030", "ETIKI", "5020"};
            s.Inbound = m.Chance(0.3) ? 1 : 0;
            s.WPT1 = m.Pick(fixes);
            s.WPT2 = m.Pick(fixes);
            auto time = [&] { return m.Chance(0.05) ? std::string("1e3") : std::to_string(1400 + m.Int(0, 25)); };
            s.WPT1Z = time();
            s.WPT2Z = time();
        }
        // placed holds only this sky's slots, so Near always picks a flight already in the table.
        placed.push_back(slot);
    }
}

struct ProbeResult {
    std::vector<std::string> lines;
    std::vector<int32_t> counts;
    bool operator==(const ProbeResult&) const = default;
};

template <typename Probe>
ProbeResult Probe1(FlightStore flights, Probe probe) {
    ListControl historyList{"listHistory"};
    // The history is logged to /dev/null; only the list lines and each slot's Conflicts count are
    // compared.
    HistoryLog history{historyList, "/dev/null"};
    probe(flights, history);
    ProbeResult r{historyList.lines, {}};
    for (int slot = 0; slot < kScannedSlots; ++slot) r.counts.push_back(flights[slot].Conflicts);
    return r;
}

// Gives each instantiated kind a readable test name.
std::string SkyName(const ::testing::TestParamInfo<SkyKind>& info) {
    switch (info.param) {
        case SkyKind::OceanicMix: return "OceanicMix";
        case SkyKind::InTrailStreams: return "InTrailStreams";
        case SkyKind::OddValues: return "OddValues";
        case SkyKind::RouteChecks: return "RouteChecks";
    }
    return "";
}

class ProbeAgreesWithReference : public ::testing::TestWithParam<SkyKind> {};

TEST_P(ProbeAgreesWithReference, OnRandomSkies) {
    test::FakeClock clock;
    ProbeWorkspace workspace;  // kept across skies, as the workstation keeps it
    int alerts = 0;
    for (unsigned sky = 0; sky < 800; ++sky) {
        // Seed sky × 4 + kind keeps each kind's 800 skies distinct from the other kinds'.
        SkyMaker maker(sky * 4 + static_cast<unsigned>(GetParam()));
        FlightStore flights;
        MakeSky(maker, GetParam(), flights);
        const ProbeResult expected =
            Probe1(flights, [&](FlightStore& f, HistoryLog& h) { test::ReferenceConflictProbe(f, h, clock); });
        const ProbeResult actual =
            Probe1(flights, [&](FlightStore& f, HistoryLog& h) {
                ConflictAlerts said;  // a first run: every alert is said, as the reference does
                ConflictProbe(f, h, clock, workspace, said);
            });
        // Stops at the first differing sky and names it; the seed then rebuilds that sky.
        ASSERT_EQ(actual, expected) << "sky " << sky;
        alerts += static_cast<int>(expected.lines.size());
    }
    // Over 800 skies, every kind except RouteChecks must yield more than 200 alert lines, so the
    // agreement is not only between empty results.
    if (GetParam() != SkyKind::RouteChecks) {
        EXPECT_GT(alerts, 200);  // the skies do hold conflicts
    }
}

INSTANTIATE_TEST_SUITE_P(Skies, ProbeAgreesWithReference,
                         ::testing::Values(SkyKind::OceanicMix, SkyKind::InTrailStreams, SkyKind::OddValues,
                                           SkyKind::RouteChecks),
                         SkyName);

}  // namespace
}  // namespace skua
