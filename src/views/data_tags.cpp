#include "data_tags.h"

#include "flight_colour.h"
#include "plot_colours.h"

namespace skua {

namespace {

// Recolours the flight's circle where the picture has it. A flight that the last redraw did
// not draw (deleted, handed off, without a position) gets no circle: drawing one at its
// stale plot position would show a flight where there is none.
void RecolourSymbol(PlotModel& plot, int slot, uint32_t colour) {
    if (FlightSymbol* symbol = plot.picture.SymbolOf(slot)) symbol->colour = colour;
}

}  // namespace

std::string TagReadOut(const FlightSlot& f) {
    if (f.Inbound)
        return "INBD/ " + f.WPT1 + " " + f.WPT1Z + " F" + f.FL + " M" + f.Mach + " " + f.Flightnum;
    return "ENRT/ " + f.Flightnum + " F" + f.FL + " M" + f.Mach + " " + f.WPT2 + " " + f.WPT2Z;
}

void DataTag_MouseDown(StationContext& ctx, PlotModel& plot, int slot, int button) {
    WindowState& st = ctx.state;
    st.MouseIsDown = true;
    if (button != kLeftButton) return;

    if (const std::optional<int> selected = st.DragSlot) {
        const uint32_t colour = FlightColourNow(ctx, plot, *selected, false);
        plot.flights.Of(*selected, ctx.flights).tag.textColour = colour;
        RecolourSymbol(plot, *selected, colour);
    }
    FlightOnPlot& onPlot = plot.flights.Of(slot, ctx.flights);
    onPlot.tag.opaque = true;
    plot.stack.SendToBack(slot);
    onPlot.tag.textColour = FlightColourNow(ctx, plot, slot, true);
    st.DragStartX = onPlot.tagCorner.x;
    st.DragStartY = onPlot.tagCorner.y;
    st.DragSlot = slot;
    ctx.history.AddAndSelect(TagReadOut(ctx.flights[slot]));
    ++plot.revision;
}

void DataTag_MouseUp(StationContext& ctx) { ctx.state.MouseIsDown = false; }

void DataTag_DblClick(StationContext& ctx, int slot, const std::function<void(const std::string&)>& OpenFlight) {
    ctx.screen.picPlot.visible = false;
    OpenFlight(ctx.flights[slot].Flightnum);
}

void picPlot_MouseDown(StationContext& ctx, PlotModel& plot) {
    for (int slot = 0; slot < kScannedSlots; ++slot) {
        DataTag& tag = plot.flights.Of(slot, ctx.flights).tag;
        tag.opaque = false;
        tag.textColour = kPlotPressedColour;
    }
    ++plot.revision;
}

void picPlot_MouseMove(StationContext& ctx, PlotModel& plot, int buttons, PlotPoint pointer) {
    WindowState& st = ctx.state;
    if ((buttons & kLeftButton) == 0 || !st.DragSlot) return;
    const int s = *st.DragSlot;
    // The selection outlives its flight; a free slot's tag must stay unplaced so that the
    // next flight in the slot starts with a fresh tag beside its symbol.
    if (!ctx.flights.IsOccupied(s)) return;
    FlightOnPlot& onPlot = plot.flights.Of(s, ctx.flights);
    const PlotPoint half = HalfTagSize(plot, s, onPlot.tag.caption, ctx.ports.measure);

    PlotPoint& corner = onPlot.tagCorner;
    corner.x = RoundHalfEven(pointer.x - half.x);  // held within the plot's coordinate range
    corner.y = RoundHalfEven(pointer.y - half.y);
    st.DragStartX = corner.x;
    st.DragStartY = corner.y;
    onPlot.tag.left = corner.x;
    onPlot.tag.top = corner.y;
    onPlot.placement.byHand = true;
    if (FlightSymbol* symbol = plot.picture.SymbolOf(s)) {
        symbol->leaderEnd = {corner.x + half.x, corner.y + half.y};
        symbol->colour = FlightColourNow(ctx, plot, s, true);
    }
    ++plot.revision;
}

void picPlot_MouseUp(StationContext& ctx) { ctx.state.MouseIsDown = false; }

}  // namespace skua
