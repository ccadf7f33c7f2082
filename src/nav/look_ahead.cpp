#include "look_ahead.h"

#include <algorithm>
#include <cmath>

namespace skua {

namespace {

constexpr int kRow = LookAhead::kHorizonMinutes + 1;  // minutes 0..120
constexpr int kMidMinute = LookAhead::kHorizonMinutes / 2;
constexpr double kMarginNm = 1;
// A great-circle path keeps this far from either pole over the whole horizon, so every
// arcsine of the exact position stays well inside +-1 and its longitude change under 90
// degrees: the exact formula then gives the great-circle point itself.
constexpr double kPoleClearanceDeg = 1;
// Far below the longitude at which the exact computation's whole-turn count overflows.
constexpr double kLongestGreatCircleLongitude = 1e4;
constexpr double kLargestGreatCircleCourse = 1e6;
constexpr int kLeafMinutes = 4;
constexpr double kNmPerDegree = 60;

// Straight-line distance through the unit sphere of two points `nm` apart on its surface.
double ChordOfNm(double nm) { return 2 * std::sin(nm * kPi / 10800 / 2); }

const double kClearChord = ChordOfNm(LookAhead::kSeparationNm + kMarginNm);

bool IsPresent(double value) { return value != kNoValue; }

}  // namespace

double LookAhead::Vec3::Length() const { return std::sqrt(Dot(*this)); }

void LookAhead::Find(const FlightStore& flights, std::vector<ConflictAlert>& alerts) {
    alerts.clear();
    Prepare(flights);
    const int count = static_cast<int>(m_flights.size());
    for (int first = 0; first < count;) {
        int last = first + 1;
        while (last < count && *m_flights[last].level == *m_flights[first].level) ++last;
        if (last - first >= 2) {
            for (int f = first; f < last; ++f) TracePath(f);
            SearchGroup(first, last, alerts);
        }
        first = last;
    }
    std::sort(alerts.begin(), alerts.end(), [](const ConflictAlert& a, const ConflictAlert& b) {
        return a.first != b.first ? a.first < b.first : a.second < b.second;
    });
}

void LookAhead::Prepare(const FlightStore& flights) {
    ++m_run;
    m_flights.clear();
    for (int slot = 0; slot < kScannedSlots; ++slot) {
        const FlightSlot& f = flights[slot];
        if (f.Flightnum.empty() || f.Inbound || f.Mach.empty()) continue;
        if (!IsPresent(f.PosLat) || !IsPresent(f.PosLon) || !IsPresent(f.Course)) continue;
        // A speed that cannot be held fails every pair of this flight at its first minute.
        const std::optional<double> speedKt = AirspeedKnots(f.FL, f.Mach);
        if (!speedKt) continue;
        Flight& p = m_flights.emplace_back();
        p.slot = slot;
        p.level = &f.FL;
        p.speedKt = *speedKt;
        p.latDeg = f.PosLat;
        p.lonDeg = f.PosLon;
        p.courseDeg = f.Course;
        p.start = ToCourseStart({f.PosLat, f.PosLon}, f.Course);
    }
    std::sort(m_flights.begin(), m_flights.end(), [](const Flight& a, const Flight& b) {
        const int order = a.level->compare(*b.level);
        return order != 0 ? order < 0 : a.slot < b.slot;
    });
    const size_t cells = m_flights.size() * kRow;
    if (m_mid.size() < m_flights.size()) m_mid.resize(m_flights.size());
    if (m_points.size() < cells) m_points.resize(cells);
    if (m_covered.size() < cells) m_covered.resize(cells);
    if (m_exact.size() < cells) m_exact.resize(cells);
}

void LookAhead::TracePath(int flight) {
    const Flight& f = m_flights[flight];
    const double reachDeg = std::fabs(f.speedKt) * kHorizonMinutes / 60 / kNmPerDegree;
    const bool onGreatCircle = std::isfinite(f.latDeg) && std::isfinite(f.lonDeg) && std::isfinite(f.courseDeg) &&
                               std::fabs(f.latDeg) + reachDeg <= 90 - kPoleClearanceDeg &&
                               std::fabs(f.lonDeg) <= kLongestGreatCircleLongitude &&
                               std::fabs(f.courseDeg) <= kLargestGreatCircleCourse;
    if (onGreatCircle)
        FollowGreatCircle(flight);
    else
        SamplePath(flight);
}

void LookAhead::FollowGreatCircle(int flight) {
    Flight& f = m_flights[flight];
    const double lat = DegToRad(f.latDeg), lon = DegToRad(f.lonDeg), course = DegToRad(f.courseDeg);
    const double sinLat = std::sin(lat), cosLat = std::cos(lat), sinLon = std::sin(lon), cosLon = std::cos(lon);
    const Vec3 origin{cosLat * cosLon, cosLat * sinLon, sinLat};
    const Vec3 north{-sinLat * cosLon, -sinLat * sinLon, cosLat};
    const Vec3 east{-sinLon, cosLon, 0};
    const Vec3 heading = north * std::cos(course) + east * std::sin(course);
    f.path = Path::GreatCircle;
    f.lastMinute = kHorizonMinutes;
    f.turnRate = f.speedKt / 60 * kPi / 10800;
    f.axis = origin.Cross(heading);

    // Turn the start point by one minute's arc at a time: the rounding that builds up over
    // 120 steps stays many orders of magnitude below the margin.
    const double stepCos = std::cos(f.turnRate), stepSin = std::sin(f.turnRate);
    double c = 1, s = 0;
    for (int minute = 0; minute < kRow; ++minute) {
        m_points[flight * kRow + minute] = origin * c + heading * s;
        const double next = c * stepCos - s * stepSin;
        s = s * stepCos + c * stepSin;
        c = next;
    }
    m_mid[flight] = {Point(flight, kMidMinute), Velocity(flight, kMidMinute), f.turnRate};
}

void LookAhead::SamplePath(int flight) {
    Flight& f = m_flights[flight];
    f.path = Path::Sampled;
    f.lastMinute = 0;
    for (int minute = 1; minute <= kHorizonMinutes; ++minute) {
        const ExactPoint& e = Exact(flight, minute);
        if (!e.ok) break;
        const Vec3 p{e.point.cosLat * std::cos(e.point.lonRad), e.point.cosLat * std::sin(e.point.lonRad),
                     e.point.sinLat};
        const int cell = flight * kRow + minute;
        m_covered[cell] = minute == 1 ? 0 : m_covered[cell - 1] + (p - m_points[cell - 1]).Length();
        m_points[cell] = p;
        f.lastMinute = minute;
    }
}

const LookAhead::Vec3& LookAhead::Point(int flight, int minute) const { return m_points[flight * kRow + minute]; }

LookAhead::Vec3 LookAhead::Velocity(int flight, int minute) const {
    const Flight& f = m_flights[flight];
    return f.axis.Cross(Point(flight, minute)) * f.turnRate;
}

void LookAhead::SearchGroup(int first, int last, std::vector<ConflictAlert>& alerts) {
    for (int a = first; a < last; ++a) {
        for (int b = a + 1; b < last; ++b) {
            const Finding found = FirstLoss(a, b);
            if (found.kind == Finding::Kind::Loss)
                alerts.push_back({m_flights[a].slot, m_flights[b].slot, found.minute});
        }
    }
}

LookAhead::Finding LookAhead::FirstLoss(int a, int b) {
    if (m_flights[a].path == Path::GreatCircle && m_flights[b].path == Path::GreatCircle) {
        // Most pairs end here, tested over the whole horizon from its middle.
        const MidHorizon& ma = m_mid[a];
        const MidHorizon& mb = m_mid[b];
        const Vec3 apart = ma.position - mb.position;
        const double reach = kClearChord + (std::fabs(ma.turnRate) + std::fabs(mb.turnRate)) * kMidMinute;
        const double apartSquared = apart.Dot(apart);
        if (apartSquared >= reach * reach) return {};
        if (LowerBoundByMotion(std::sqrt(apartSquared), ma.velocity - mb.velocity, ma.turnRate, mb.turnRate,
                               kMidMinute) >= kClearChord)
            return {};
        if (const Finding found = Search(a, b, 1, kMidMinute); found.Settled()) return found;
        return Search(a, b, kMidMinute + 1, kHorizonMinutes);
    }
    // A sampled path ends before its first failed minute, and the pair is given up there.
    return Search(a, b, 1, std::min(m_flights[a].lastMinute, m_flights[b].lastMinute));
}

LookAhead::Finding LookAhead::Search(int a, int b, int from, int to) {
    if (from > to) return {};
    if (to - from < kLeafMinutes) {
        for (int minute = from; minute <= to; ++minute) {
            if (!CloseEnoughToCheck(a, b, minute)) continue;
            const std::optional<double> distanceNm = ExactDistanceNm(a, b, minute);
            if (!distanceNm) return {Finding::Kind::GivenUp, minute};
            if (*distanceNm < kSeparationNm) return {Finding::Kind::Loss, minute};
        }
        return {};
    }
    const int centre = (from + to) / 2;
    if (StretchIsClear(a, b, from, centre, to)) return {};
    if (const Finding found = Search(a, b, from, centre); found.Settled()) return found;
    return Search(a, b, centre + 1, to);
}

bool LookAhead::CloseEnoughToCheck(int a, int b, int minute) const {
    const Vec3 apart = Point(a, minute) - Point(b, minute);
    return apart.Dot(apart) < kClearChord * kClearChord;
}

// The distance at the centre, less how far each flight can move within the stretch; for
// two great-circle flights also the bound from their relative motion.
bool LookAhead::StretchIsClear(int a, int b, int from, int centre, int to) const {
    const double apart = (Point(a, centre) - Point(b, centre)).Length();
    if (apart - Displacement(a, from, centre, to) - Displacement(b, from, centre, to) >= kClearChord) return true;
    if (m_flights[a].path != Path::GreatCircle || m_flights[b].path != Path::GreatCircle) return false;
    const double halfWidth = std::max(centre - from, to - centre);
    return LowerBoundByMotion(apart, Velocity(a, centre) - Velocity(b, centre), m_flights[a].turnRate,
                              m_flights[b].turnRate, halfWidth) >= kClearChord;
}

double LookAhead::Displacement(int flight, int from, int centre, int to) const {
    const Flight& f = m_flights[flight];
    if (f.path == Path::GreatCircle) return std::fabs(f.turnRate) * std::max(centre - from, to - centre);
    const double* covered = &m_covered[flight * kRow];
    return std::max(covered[to] - covered[centre], covered[centre] - covered[from]);
}

// Distance of two great-circle flights within `halfWidth` minutes of a moment at which they
// are `apart` with relative velocity `closing`: what the relative velocity covers, less what
// the bending of both paths can add. Each point accelerates toward the earth's centre at its
// turn rate squared, so the relative acceleration is at most the smaller rate squared times
// their distance plus the difference of the rates squared.
double LookAhead::LowerBoundByMotion(double apart, const Vec3& closing, double rateA, double rateB, double halfWidth) {
    const double squareA = rateA * rateA, squareB = rateB * rateB;
    const double farthest = apart + (std::fabs(rateA) + std::fabs(rateB)) * halfWidth;
    const double acceleration = std::min(squareA, squareB) * farthest + std::fabs(squareA - squareB);
    return apart - closing.Length() * halfWidth - 0.5 * acceleration * halfWidth * halfWidth;
}

std::optional<double> LookAhead::ExactDistanceNm(int a, int b, int minute) {
    const ExactPoint& pa = Exact(a, minute);
    if (!pa.ok) return std::nullopt;
    const ExactPoint& pb = Exact(b, minute);
    if (!pb.ok) return std::nullopt;
    return DistanceNm(pa.point, pb.point);
}

const LookAhead::ExactPoint& LookAhead::Exact(int flight, int minute) {
    ExactPoint& e = m_exact[flight * kRow + minute];
    if (e.run == m_run) return e;
    const Flight& f = m_flights[flight];
    const std::optional<GeoPoint> p = Destination(f.start, f.speedKt * minute / 60);
    e.run = m_run;
    e.ok = p.has_value();
    if (p) e.point = ToSpherePoint(*p);
    return e;
}

}  // namespace skua
