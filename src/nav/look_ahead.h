#pragma once
// The 120-minute look-ahead of the conflict probe: every pair of flights in the oceanic area
// at the same level is flown forward minute by minute, each on its own course at its own
// speed from its present position, and the first minute at which the two are less than
// 50 NM apart is a predicted loss of separation.
//
// The positions and distances that decide an alert are the ones the plain pairwise scan
// computes, to the bit; the search only avoids computing those that cannot be under 50 NM.
// Each flight's minute-by-minute positions are also held as points in space (on the unit
// sphere), where the distance of two flights at one minute and how fast it can change bound
// the distance over whole stretches of minutes. A stretch is skipped when the bound keeps the
// pair at least 51 NM apart (the extra mile is far above the rounding of either
// computation); a minute is computed exactly only when the points are under 51 NM apart.
//
// A flight whose path keeps a degree away from both poles moves on a great circle at its
// turn rate, so its points come from turning its start point, and the bounds use its speed
// and, for a pair of such flights, their relative velocity. Any other flight (near a pole,
// beyond the 90-degree reach of the longitude formula, or absurdly fast) is computed exactly
// at every minute, and the bounds use the distance actually covered between its minutes.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/flight_store.h"
#include "dme.h"

namespace skua {

struct ConflictAlert {
    int first = 0, second = 0;  // slots, first < second
    int minute = 0;              // 1..120
};

class LookAhead {
public:
    static constexpr int kHorizonMinutes = 120;
    static constexpr double kSeparationNm = 50;

    // The predicted losses of separation among slots 0..999, in slot-pair order. A pair
    // takes part when both flights are occupied, not inbound, at the same FL (exact text),
    // with Mach and a present position and course (none of them 999). A pair is given up at
    // the first minute whose arithmetic fails for either flight (a speed too large to hold,
    // a point that cannot be computed). `alerts` is cleared first; the buffers are kept, so
    // a run allocates nothing once they have grown to the sky's size.
    void Find(const FlightStore& flights, std::vector<ConflictAlert>& alerts);

private:
    struct Vec3 {
        double x = 0, y = 0, z = 0;
        Vec3 operator+(const Vec3& o) const { return {x + o.x, y + o.y, z + o.z}; }
        Vec3 operator-(const Vec3& o) const { return {x - o.x, y - o.y, z - o.z}; }
        Vec3 operator*(double k) const { return {x * k, y * k, z * k}; }
        double Dot(const Vec3& o) const { return x * o.x + y * o.y + z * o.z; }
        double Length() const;
        Vec3 Cross(const Vec3& o) const { return {y * o.z - z * o.y, z * o.x - x * o.z, x * o.y - y * o.x}; }
    };
    enum class Path { GreatCircle, Sampled };
    struct Flight {
        int slot = 0;
        const std::string* level = nullptr;
        double speedKt = 0;
        double latDeg = 0, lonDeg = 0, courseDeg = 0;  // present position and course
        CourseStart start;                              // for the exact positions
        Path path = Path::Sampled;
        int lastMinute = kHorizonMinutes;  // a sampled path ends before the first minute that fails
        double turnRate = 0;               // great circle: radians of arc per minute, negative backwards
        Vec3 axis;                         // great circle: velocity = turnRate x (axis x position)
    };
    // A great-circle flight at the middle of the horizon, where every pair is tested first.
    struct MidHorizon {
        Vec3 position, velocity;
        double turnRate = 0;
    };
    struct ExactPoint {
        SpherePoint point;
        uint32_t run = 0;  // the run that computed it
        bool ok = false;
    };

    void Prepare(const FlightStore& flights);
    void TracePath(int flight);
    void FollowGreatCircle(int flight);
    void SamplePath(int flight);
    void SearchGroup(int first, int last, std::vector<ConflictAlert>& alerts);
    // What searching flights a and b (indexes into m_flights) over a stretch of minutes
    // found: no loss (so the next stretch is searched), the first minute under 50 NM, or the
    // pair given up at a minute whose arithmetic failed.
    struct Finding {
        enum class Kind { Clear, Loss, GivenUp };
        Kind kind = Kind::Clear;
        int minute = 0;  // of the loss
        bool Settled() const { return kind != Kind::Clear; }
    };
    Finding FirstLoss(int a, int b);
    Finding Search(int a, int b, int from, int to);
    bool StretchIsClear(int a, int b, int from, int centre, int to) const;
    bool CloseEnoughToCheck(int a, int b, int minute) const;
    // The exact distance at a minute; nothing when a position cannot be computed.
    std::optional<double> ExactDistanceNm(int a, int b, int minute);
    const ExactPoint& Exact(int flight, int minute);
    const Vec3& Point(int flight, int minute) const;
    Vec3 Velocity(int flight, int minute) const;
    // How far the flight can be from its point at `centre` at any minute of [from, to].
    double Displacement(int flight, int from, int centre, int to) const;
    static double LowerBoundByMotion(double apart, const Vec3& closing, double rateA, double rateB, double halfWidth);

    std::vector<Flight> m_flights;
    std::vector<MidHorizon> m_mid;      // per flight
    std::vector<Vec3> m_points;         // per flight and minute 0..120
    std::vector<double> m_covered;      // per flight and minute: distance along a sampled path
    std::vector<ExactPoint> m_exact;    // per flight and minute
    uint32_t m_run = 0;
};

}  // namespace skua
