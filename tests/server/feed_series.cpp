/*
 * Turns one feed snapshot into a series of feeds a fixed step apart. Each pilot becomes a Flight
 * built from its position, heading, ground speed and the filed route read through the oceanic
 * route reader. The Flight follows that path when the pilot is near it, or its heading otherwise.
 * For each step, the general timestamp and each pilot's last_updated are shifted, every flight is
 * flown on, and position and heading are rewritten. Per-callsign options add a sideways offset to
 * the reported position or a climb to the altitude. Every other byte of the snapshot stays as it
 * was.
 */
#include "feed_series.h"

#include <cmath>
#include <cstdio>
#include <limits>

#include "core/date_time.h"
#include "feed/feed_time.h"
#include "feed/json_cursor.h"
#include "feed_parts.h"
#include "nav/dme.h"
#include "nav/oceanic_route.h"

namespace skua::server::test {
namespace {

using Kind = JsonCursor::Kind;

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

// DateTime counts seconds from its own epoch. Adding 1970-01-01's seconds maps a Unix time onto
// it, which is then written as UTC "YYYY-MM-DDThh:mm:ssZ".
std::string FeedTimeText(std::int64_t seconds) {
    static const std::int64_t kEpoch = DateTime{1970, 1, 1, 0, 0, 0}.ToSeconds();
    const DateTime t = DateTime::FromSeconds(seconds + kEpoch);
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02dZ", t.year, t.month, t.day, t.hour, t.minute,
                  t.second);
    return text;
}

// Fixed decimals. Number(52.123456, 5) gives "52.12346".
std::string Number(double value, int decimals) {
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

// A missing member reads as 0. strtod stops at the first character that is not part of a number.
double NumberOf(std::string_view pilot, std::string_view key) {
    const std::string text(MemberOf(pilot, key));
    return text.empty() ? 0 : std::strtod(text.c_str(), nullptr);
}

// Strips the enclosing quotes. Text shorter than two characters, or a time that does not parse,
// gives 0, which FeedSeries treats as having no time to move.
std::int64_t TimeOf(std::string_view quoted) {
    if (quoted.size() < 2) return 0;
    return FeedTimeSeconds(quoted.substr(1, quoted.size() - 2)).value_or(0);
}

// The route of the pilot's flight plan; "" without one.
std::string RouteOf(std::string_view pilot) {
    const auto [start, length] = ValueSpan(pilot, "flight_plan");
    if (start == std::string_view::npos) return "";
    // Reads the route only when flight_plan is an object and its "route" member is a string.
    // Otherwise the route stays "".
    JsonCursor plan(pilot.substr(start, length));
    if (plan.Peek() != Kind::Object) return "";
    plan.EnterObject();
    std::string_view key;
    std::string route;
    while (plan.NextMember(key)) {
        if (key == "route" && plan.Peek() == Kind::String)
            plan.ReadString(route);
        else
            plan.Skip();
    }
    return route;
}

// The point `distanceNm` from `from` towards `to` on the great circle (`to` when farther).
GeoPoint Towards(const GeoPoint& from, const GeoPoint& to, double distanceNm) {
    const std::optional<double> course = GreatCircleCourseDeg(from, to);
    // With no course, or a negative one, there is no direction to go, so the target itself is
    // returned.
    if (!course || *course < 0) return to;
    return Destination(ToCourseStart(from, *course), distanceNm).value_or(to);
}

// One pilot flying on: along its path from `next`, or along its heading.
struct Flight {
    GeoPoint at;
    double courseDeg = 0;
    double speedKt = 0;
    std::vector<GeoPoint> path;
    std::size_t next = 0;  // the path point it flies to; path.size() once past the last

    // Distance is speed times time. 480 kt for 60 s gives 8 nm. Points nearer than what remains
    // are reached in turn. At the first farther point, the flight stops part way toward it.
    void Fly(double seconds) {
        double remainingNm = speedKt * seconds / 3600.0;
        while (remainingNm > 0 && next < path.size()) {
            const double toNextNm = GreatCircleDistanceNm(at, path[next]);
            if (const std::optional<double> course = GreatCircleCourseDeg(at, path[next]); course && *course >= 0)
                courseDeg = *course;
            if (toNextNm > remainingNm) {
                at = Towards(at, path[next], remainingNm);
                return;
            }
            remainingNm -= toNextNm;
            at = path[next++];
        }
        // Distance left over after the last path point, or all of it when there is no path, is
        // flown straight along the last course.
        if (remainingNm > 0) at = Destination(ToCourseStart(at, courseDeg), remainingNm).value_or(at);
    }
};

// How far off its filed path a pilot may be and still be flying it.
constexpr double kOnPathNm = 100;

Flight FlightOf(std::string_view pilot, const WaypointResolver& fixes, const OceanicArea& area,
                const LoadedTracks& tracks) {
    Flight flight;
    flight.at = {NumberOf(pilot, "latitude"), NumberOf(pilot, "longitude")};
    flight.courseDeg = NumberOf(pilot, "heading");
    flight.speedKt = NumberOf(pilot, "groundspeed");
    std::vector<GeoPoint> path;
    for (const PathPoint& point : ReadFlightPlanRoute(RouteOf(pilot), fixes, area, tracks).path)
        path.push_back(point.position);
    // The leg it is on: the one it lies nearest to, by how much longer the way over its
    // position is than the leg itself.
    double best = std::numeric_limits<double>::max();
    // detourNm is the extra length of going through the pilot. With a 100 nm leg and the pilot 60
    // nm and 50 nm from its ends, the detour is 10 nm.
    for (std::size_t i = 0; i + 1 < path.size(); ++i) {
        const double detourNm = GreatCircleDistanceNm(path[i], flight.at) +
                                GreatCircleDistanceNm(flight.at, path[i + 1]) -
                                GreatCircleDistanceNm(path[i], path[i + 1]);
        if (detourNm < best) {
            best = detourNm;
            flight.next = i + 1;
        }
    }
    // When the nearest leg is more than 100 nm off, or the route has fewer than two points (best
    // stays at max), the path is dropped and the flight follows its heading.
    if (best <= kOnPathNm) flight.path = std::move(path);
    else flight.next = 0;
    return flight;
}

}  // namespace

std::vector<std::string> FeedSeries(std::string_view snapshot, const SeriesOptions& options) {
    FeedParts parts = SplitFeed(snapshot);
    // Routes are resolved against a default-built area and track set, and the resolver's messages
    // are ignored.
    const WaypointResolver fixes([](const std::string&) {});
    const OceanicArea area;
    const LoadedTracks tracks;
    std::vector<Flight> flights;
    for (const std::string& pilot : parts.pilots) flights.push_back(FlightOf(pilot, fixes, area, tracks));

    // The feed's time and the pilots', moved so that the first feed has the time asked for.
    // The general part comes before the pilots in the network's feeds.
    const auto [generalStart, generalLength] = ValueSpan(parts.head, "general");
    // The general object is taken from the head. Without one, it is empty and the snapshot time
    // reads as 0.
    const std::string general =
        generalStart == std::string::npos ? std::string() : parts.head.substr(generalStart, generalLength);
    const std::int64_t snapshotTime = TimeOf(MemberOf(general, "update_timestamp"));
    // A firstFeedTime of 0 keeps the snapshot's times. A snapshot at 1000 with firstFeedTime 1600
    // gives a shift of 600.
    const std::int64_t shift = options.firstFeedTime ? options.firstFeedTime - snapshotTime : 0;
    std::vector<std::int64_t> updated;
    std::vector<double> altitudesFt;
    for (const std::string& pilot : parts.pilots) {
        updated.push_back(TimeOf(MemberOf(pilot, "last_updated")));
        altitudesFt.push_back(NumberOf(pilot, "altitude"));
    }

    std::vector<std::string> feeds;
    for (int step = 0; step < options.feeds; ++step) {
        // With a shift of 600, step 2 and stepSeconds 15, every time in this feed moves by 630 s.
        const std::int64_t moved = shift + static_cast<std::int64_t>(step) * options.stepSeconds;
        // Each feed starts from the snapshot's text, so text edits never pile up, while the
        // flights carry their positions from step to step.
        FeedParts feed = parts;
        if (generalStart != std::string::npos) {
            std::string movedGeneral = general;
            SetMember(movedGeneral, "update_timestamp", Quoted(FeedTimeText(snapshotTime + moved)));
            feed.head.replace(generalStart, generalLength, movedGeneral);
        }
        for (std::size_t i = 0; i < feed.pilots.size(); ++i) {
            Flight& flight = flights[i];
            // Step 0 reports the snapshot's positions. Each later step flies every pilot on by one
            // step.
            if (step > 0) flight.Fly(options.stepSeconds);
            GeoPoint reported = flight.at;
            const std::string_view quoted = MemberOf(feed.pilots[i], "callsign");
            // The callsign without its quotes. A missing or too-short value gives "".
            const std::string callsign(quoted.substr(1, quoted.size() >= 2 ? quoted.size() - 2 : 0));
            const auto offset = options.offsetsNm.find(callsign);
            if (offset != options.offsetsNm.end())
                reported = Destination(ToCourseStart(flight.at, flight.courseDeg + 90), offset->second).value_or(reported);
            std::string& pilot = feed.pilots[i];
            const auto climb = options.climbsFt.find(callsign);
            // The climb is added to the snapshot altitude from step 1 on, by the same amount each
            // step rather than accumulating.
            if (climb != options.climbsFt.end() && step > 0)
                SetMember(pilot, "altitude", Number(altitudesFt[i] + climb->second, 0));
            SetMember(pilot, "latitude", Number(reported.latDeg, 5));
            SetMember(pilot, "longitude", Number(reported.lonDeg, 5));
            // Rounded, then brought into 0–359. -3.4 becomes 357 and 359.6 becomes 0.
            SetMember(pilot, "heading", Number(std::fmod(std::round(flight.courseDeg) + 360, 360), 0));
            // Pilots whose last_updated was missing or unreadable keep the snapshot's text.
            if (updated[i]) SetMember(pilot, "last_updated", Quoted(FeedTimeText(updated[i] + moved)));
        }
        feeds.push_back(feed.Join());
    }
    return feeds;
}

}  // namespace skua::server::test
