#include "network_redraw.h"

#include <algorithm>

#include "nav/dme.h"
#include "plot_redraw.h"

namespace skua {

namespace {

// The crosses' callsigns, the last of the plot's names: each only where it covers nothing the
// redraw left on the plot (tags, symbols, names of fixes) nor a callsign written before it.
// The orange ones, of pilots coming without a clearance, go first, in their cross's colour.
void PlaceCrossLabels(const std::vector<NetworkCross>& crosses, const PlotProjection& projection, PlotModel& plot) {
    plot.labelRequests.clear();
    for (bool noClearance : {true, false})
        for (const NetworkCross& cross : crosses)
            if (cross.noClearance == noClearance)
                plot.labelRequests.push_back(
                    {LabelPriority::OtherTraffic, cross.at, kNetworkCrossArm + 2, cross.label, cross.Colour()});
    PlaceLabels(plot.labelRequests, plot.labelMetrics, projection.width(), projection.height(), plot.taken,
                plot.picture.labels);
}

}  // namespace

std::optional<std::string> NoClearanceCrossAt(const PlotModel& plot, PlotPoint at) {
    // A cross is small: its callsign beside it takes the click too.
    constexpr int kReach = kNetworkCrossArm + 3;
    for (const NetworkCross& cross : plot.picture.network.crosses) {
        if (!cross.noClearance) continue;
        const int labelWidth = plot.labelMetrics.Width(cross.label);
        const PlotBox box{cross.at.x - kReach, cross.at.y - kReach, 2 * kReach + 1 + labelWidth, 2 * kReach + 1};
        if (box.Contains(at)) return cross.label;
    }
    return std::nullopt;
}

void CrossLabel(const NetworkPilot& pilot, const std::string& ownFacility, std::string& label) {
    label = pilot.callsign;
    if (pilot.holder.empty() || pilot.holder == ownFacility) return;
    // Signed on with a track, the facility id carries it after a blank: "CZQX TRACK A".
    if (ownFacility.starts_with(pilot.holder) && ownFacility.size() > pilot.holder.size() &&
        ownFacility[pilot.holder.size()] == ' ')
        return;
    label += ' ';
    label += pilot.holder;
}

void NetworkRedraw::Draw(const StationContext& ctx, const NetworkTraffic& traffic, int64_t utcNow,
                         PlotModel& plot) {
    PlotPicture& picture = plot.picture;
    NetworkMarks& marks = picture.network;
    marks.squares.clear();
    m_heldPilots.clear();
    size_t crosses = 0;
    const PlotProjection projection = CurrentProjection(ctx.screen, plot.view);
    if (!traffic.pilots().empty()) {
        // The symbols are in slot order: walked beside the slots, each is met once.
        auto symbol = picture.symbols.begin();
        for (int slot = 0; slot < kScannedSlots; ++slot) {
            if (!ctx.flights.IsHeld(slot)) continue;
            while (symbol != picture.symbols.end() && symbol->slot < slot) ++symbol;
            const FlightSlot& f = ctx.flights[slot];
            const NetworkPilot* pilot = traffic.Matching(f);
            if (!pilot) continue;
            m_heldPilots.push_back(pilot);
            if (symbol == picture.symbols.end() || symbol->slot != slot || !pilot->IsFresh(utcNow)) continue;
            const GeoPoint& seen = pilot->latest.position;
            const bool apart = GreatCircleDistanceNm(seen, {f.PosLat, f.PosLon}) > kSquareLineNm;
            marks.squares.push_back({projection.Project(seen.latDeg, seen.lonDeg), symbol->colour, apart, symbol->centre});
        }
        const ConformanceAlerts* alerts = plot.conformance;
        const bool uncleared = alerts && alerts->AnyNoClearance();
        if (ctx.settings.networkTraffic || uncleared) {
            std::sort(m_heldPilots.begin(), m_heldPilots.end());
            for (const auto& [callsign, pilot] : traffic.pilots()) {
                const bool noClearance = uncleared && alerts->NoClearance(callsign);
                // The orange crosses show even while the grey ones are hidden.
                if (!ctx.settings.networkTraffic && !noClearance) continue;
                if (!pilot.IsFresh(utcNow) || std::binary_search(m_heldPilots.begin(), m_heldPilots.end(), &pilot))
                    continue;
                const PlotPoint at = projection.Project(pilot.latest.position.latDeg, pilot.latest.position.lonDeg);
                if (!projection.OnPlot(at)) continue;
                // The crosses' texts are kept from redraw to redraw, so their room is too.
                if (crosses == marks.crosses.size()) marks.crosses.emplace_back();
                NetworkCross& cross = marks.crosses[crosses++];
                cross.at = at;
                cross.noClearance = noClearance;
                CrossLabel(pilot, ctx.state.FacilityID, cross.label);
            }
        }
    }
    marks.crosses.resize(crosses);
    PlaceCrossLabels(marks.crosses, projection, plot);
}

}  // namespace skua
