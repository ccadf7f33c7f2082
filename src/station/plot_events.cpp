// The mouse on the plot: the workstation finds the data tag under the pointer (the
// frontmost one) and hands the event to the tag's handler or to the plot's; the right
// button measures range and bearing instead. A double-click on an orange cross begins the
// clearance of the pilot coming without one.
#include "net/callsign_search.h"
#include "ops/open_flight.h"
#include "views/data_tags.h"
#include "views/range_bearing_mouse.h"
#include "workstation.h"

namespace skua {

void Workstation::PlotMouseDown(int button, PlotPoint at) {
    if (button == kRightButton) {
        RangeBearing_MouseDown(m_ctx, m_plot, FlightAt(m_plot, m_ctx.flights, m_ctx.ports.measure, at), at);
        return;
    }
    if (auto slot = TagAt(m_plot, m_ctx.flights, m_ctx.ports.measure, at))
        DataTag_MouseDown(m_ctx, m_plot, *slot, button);
    else
        picPlot_MouseDown(m_ctx, m_plot);
}

void Workstation::PlotMouseMove(int buttons, PlotPoint at) {
    if (buttons & kRightButton) RangeBearing_MouseMove(m_ctx, m_plot, at);
    picPlot_MouseMove(m_ctx, m_plot, buttons, at);
}

void Workstation::PlotMouseUp(PlotPoint at, int button) {
    if (button == kRightButton) {
        RangeBearing_MouseUp(m_ctx, m_plot, FlightAt(m_plot, m_ctx.flights, m_ctx.ports.measure, at), at);
        return;
    }
    if (TagAt(m_plot, m_ctx.flights, m_ctx.ports.measure, at))
        DataTag_MouseUp(m_ctx);
    else
        picPlot_MouseUp(m_ctx);
}

void Workstation::PlotDblClick(PlotPoint at) {
    if (auto slot = TagAt(m_plot, m_ctx.flights, m_ctx.ports.measure, at))
        DataTag_DblClick(m_ctx, *slot, [this](const std::string& callsign) { OpenFlight(m_ctx, callsign); });
    else if (const std::optional<std::string> callsign = NoClearanceCrossAt(m_plot, at))
        NoClearanceCross_DblClick(m_ctx, adlSearch, *callsign);
}

}  // namespace skua
