#include "plot_redraw.h"

#include "core/text.h"
#include "core/zulu.h"
#include "nav/nat_track.h"
#include "flight_colour.h"
#include "plot_colours.h"
#include "core/view_area.h"

namespace skua {

namespace {



void DrawFlight(StationContext& ctx, PlotModel& plot, const PlotProjection& projection, const DateTime& utc, int slot,
                std::string& caption) {
    const FlightSlot& f = ctx.flights[slot];
    FlightOnPlot& onPlot = plot.flights.Of(slot, ctx.flights);
    const PlotPoint at = projection.Project(f.PosLat, f.PosLon);
    const int dx = at.x - onPlot.symbol.x, dy = at.y - onPlot.symbol.y;
    onPlot.symbol = at;
    PlotPoint& corner = onPlot.tagCorner;
    corner.x = corner.x == -1 ? at.x : corner.x + dx;
    corner.y = corner.y == -1 ? at.y : corner.y + dy;

    // The leader line ends at the middle of the text the tag had until now.
    DataTag& tag = onPlot.tag;
    const PlotPoint half = HalfTagSize(plot, slot, tag.caption, ctx.ports.measure);

    BuildTagCaption(f, caption);
    tag.caption = caption;
    tag.visible = true;
    tag.left = corner.x;
    tag.top = corner.y;

    // A conflict outweighs every other colour on the tag.
    const uint32_t colour = FlightColour(ctx, plot, slot, utc, slot == ctx.state.DragSlot);
    const bool conflict = f.Conflicts > 0;
    tag.textColour = conflict ? kConflictColour : colour;
    plot.picture.symbols.push_back({slot, at, colour, conflict, {corner.x + half.x, corner.y + half.y}});
}

// Tags the controller has not placed go where they overlap least (symbols first, then tags
// dragged by hand, then those placed before them in slot order), keeping their leader lines.
void PlaceTags(StationContext& ctx, PlotModel& plot, int64_t nowSeconds) {
    OccupiedArea& taken = plot.taken;
    for (const FlightSymbol& s : plot.picture.symbols) taken.Add(SymbolBox(s.centre));
    for (const FlightSymbol& s : plot.picture.symbols) {
        const FlightOnPlot& onPlot = plot.flights.Last(s.slot);
        if (onPlot.placement.byHand) taken.Add(TagBoxOf(plot, s.slot, onPlot.tag, ctx.ports.measure));
    }
    for (FlightSymbol& s : plot.picture.symbols) {
        FlightOnPlot& onPlot = plot.flights.Of(s.slot, ctx.flights);
        if (onPlot.placement.byHand) continue;
        const TagSizes::Size size = plot.tagSizes.Of(s.slot, onPlot.tag.caption, ctx.ports.measure);
        const PlotBox box = PlaceTag(taken, s.centre, size.width, size.height, nowSeconds, onPlot.placement);
        taken.Add(box);
        // The leader line keeps its end at the same spot of the tag.
        s.leaderEnd.x += box.left - onPlot.tagCorner.x;
        s.leaderEnd.y += box.top - onPlot.tagCorner.y;
        onPlot.tagCorner = {box.left, box.top};
        onPlot.tag.left = box.left;
        onPlot.tag.top = box.top;
    }
}

// The names of fixes and airports, where they cover neither a tag, a symbol, a track's name
// nor a name of more weight.
void PlaceChartLabels(StationContext& ctx, PlotModel& plot, const PlotProjection& projection) {
    const LabelMetrics& metrics = plot.labelMetrics;
    for (const TrackLine& track : plot.picture.tracks)
        plot.taken.Add({track.points.front().x, track.points.front().y,
                        metrics.Width(track.name), metrics.height});
    plot.chartLabels.MarkRouteFixes(ctx.flights);
    plot.labelRequests.clear();
    plot.chartLabels.Request(projection, metrics, plot.labelRequests);
    PlaceLabels(plot.labelRequests, metrics, projection.width(), projection.height(), plot.taken,
                plot.picture.labels);
}

}  // namespace

PlotProjection CurrentProjection(const ScreenModel& s, const PlotView& view) {
    return {s.picPlot.rect.width, s.picPlot.rect.height, view};
}

void BuildTagCaption(const FlightSlot& f, std::string& caption) {
    caption.assign(f.Flightnum);
    caption += kTagLineEnd;
    caption += f.FL;
    caption += f.EastWest == Direction::West ? "<M" : ">M";
    caption += f.Mach;
    if (f.EQPT.empty() && f.OrigDest.empty()) return;
    caption += kTagLineEnd;
    caption += f.EQPT;
    caption += ' ';
    caption += f.OrigDest;
}

void cmdMap_Click(StationContext& ctx, PlotModel& plot, WaypointResolver& resolver,
                  const std::function<void()>& FetchNATMessage) {
    ScreenModel& s = ctx.screen;
    ShowInViewArea(s, s.picPlot);
    s.BringToFront(s.picPlot);
    s.SetFocus(s.picPlot);
    DrawPlot(ctx, plot, resolver, FetchNATMessage);
}

void DrawPlot(StationContext& ctx, PlotModel& plot, WaypointResolver& resolver,
              const std::function<void()>& FetchNATMessage) {
    plot.picture.Clear();
    ++plot.revision;
    const PlotProjection projection = CurrentProjection(ctx.screen, plot.view);
    plot.taken.Reset(projection.width(), projection.height());
    if (ctx.screen.mnuNATSFDDDisplay.value != 0) DrawNATTracks(ctx, plot, resolver, FetchNATMessage);

    const DateTime utc = ZuluNow(ctx.ports.clock);
    std::string caption;
    caption.reserve(64);
    for (int slot = 0; slot < kScannedSlots && !ctx.state.MouseIsDown; ++slot) {
        if (!ctx.flights.IsHeld(slot)) {
            plot.flights.Of(slot, ctx.flights).tag.visible = false;
            continue;
        }
        const FlightSlot& f = ctx.flights[slot];
        if (f.PosLat == kNoValue || f.PosLon == kNoValue) continue;
        DrawFlight(ctx, plot, projection, utc, slot, caption);
    }
    PlaceTags(ctx, plot, utc.ToSeconds());
    PlaceChartLabels(ctx, plot, projection);
    plot.picture.rangeLine = DrawRangeBearing(plot.rangeBearing, ctx.flights, projection);
}

void DrawNATTracks(StationContext& ctx, PlotModel& plot, WaypointResolver& resolver,
                   const std::function<void()>& FetchNATMessage) {
    if (!ctx.state.NATLoaded) {
        FetchNATMessage();
        return;
    }
    const PlotProjection projection = CurrentProjection(ctx.screen, plot.view);
    for (const std::string& line : ctx.state.NATLines) {
        if (line.empty()) continue;
        // A stored line keeps the line end of a message written with CR LF; the track's
        // reading leaves it out, so the last fix is read as the fix it names.
        const NATTrack nat = ReadTrackLine(line);
        TrackLine track{nat.letter, {}};
        for (const std::string& fix : nat.points) {
            if (const std::optional<GeoPoint> p = resolver.ResolvePosition(fix))
                track.points.push_back(projection.Project(p->latDeg, p->lonDeg));
            plot.chartLabels.MarkTrackFix(fix);
        }
        if (track.points.size() >= 2) plot.picture.tracks.push_back(std::move(track));
    }
}

}  // namespace skua
