/*
 * Drives the range and bearing line from right-button events. The press sets both ends and
 * MouseIsDown, which stops DrawPlot's flight loop. Moves replace the free end. The release clears
 * MouseIsDown and either removes the line (a click) or fixes its end. Each step redraws only the
 * line into the picture and bumps revision so the canvas repaints.
 */
#include "range_bearing_mouse.h"

#include <cstdlib>

#include "plot_redraw.h"

namespace skua {

namespace {

// A release this close to the press is a click, not a measurement.
constexpr int kClickPixels = 3;

RangeEnd EndAt(const StationContext& ctx, const PlotModel& plot, std::optional<int> flight, PlotPoint at) {
    // A flight end keeps no point; its position is looked up at every draw.
    if (flight) return {{}, *flight};
    // A free end keeps the chart point, not the plot point, so it stays on the chart when the view
    // is zoomed or panned.
    return {CurrentProjection(ctx.screen, plot.view).Unproject(at.x, at.y), -1};
}

void ShowLine(StationContext& ctx, PlotModel& plot) {
    plot.picture.rangeLine =
        DrawRangeBearing(plot.rangeBearing, ctx.flights, CurrentProjection(ctx.screen, plot.view));
    ++plot.revision;
}

}  // namespace

void RangeBearing_MouseDown(StationContext& ctx, PlotModel& plot, std::optional<int> flight, PlotPoint at) {
    ctx.state.MouseIsDown = true;
    RangeBearing& m = plot.rangeBearing;
    m.shown = true;
    m.dragging = true;
    m.pressedAt = at;
    m.from = EndAt(ctx, plot, flight, at);
    // Both ends start at the press, so the first line has no length. The moving end is always a
    // point until release.
    m.to = EndAt(ctx, plot, std::nullopt, at);
    ShowLine(ctx, plot);
}

void RangeBearing_MouseMove(StationContext& ctx, PlotModel& plot, PlotPoint at) {
    RangeBearing& m = plot.rangeBearing;
    if (!m.dragging) return;
    m.to = EndAt(ctx, plot, std::nullopt, at);
    ShowLine(ctx, plot);
}

void RangeBearing_MouseUp(StationContext& ctx, PlotModel& plot, std::optional<int> flight, PlotPoint at) {
    // Cleared even when no drag was under way, so redraws are never left held.
    ctx.state.MouseIsDown = false;
    RangeBearing& m = plot.rangeBearing;
    if (!m.dragging) return;
    m.dragging = false;
    // A release 3 pixels right and 2 down of the press counts as a click (both at most 3) and
    // removes the line.
    if (std::abs(at.x - m.pressedAt.x) <= kClickPixels && std::abs(at.y - m.pressedAt.y) <= kClickPixels) {
        RemoveRangeBearing(plot);
        return;
    }
    // A line from a flight to itself measures nothing: its end stays a point.
    m.to = EndAt(ctx, plot, flight && *flight != m.from.slot ? flight : std::nullopt, at);
    ShowLine(ctx, plot);
}

bool RemoveRangeBearing(PlotModel& plot) {
    if (!plot.rangeBearing.shown) return false;
    // Resets shown, dragging, the press point and both ends together.
    plot.rangeBearing = {};
    plot.picture.rangeLine.reset();
    ++plot.revision;
    return true;
}

}  // namespace skua
