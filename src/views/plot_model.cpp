/*
 * Keeps the plot's per-slot memory and its hit tests. FlightsOnPlot resets a slot's tag and
 * placement whenever the store's clear count for that slot differs from the one last seen.
 * TagSizes caches each slot's measured caption. TagStack holds the drawing order, and TagAt walks
 * it from the front so the topmost tag takes a click before FlightAt tries the symbols.
 */
#include "plot_model.h"

#include <algorithm>
#include <numeric>

namespace skua {

void PlotPicture::Clear() {
    tracks.clear();
    symbols.clear();
    labels.clear();
    rangeLine.reset();
}

FlightSymbol* PlotPicture::SymbolOf(int slot) {
    auto it = std::find_if(symbols.begin(), symbols.end(), [slot](const FlightSymbol& s) { return s.slot == slot; });
    return it == symbols.end() ? nullptr : &*it;
}

// The const overload reuses the non-const search without changing the picture.
const FlightSymbol* PlotPicture::SymbolOf(int slot) const { return const_cast<PlotPicture*>(this)->SymbolOf(slot); }

FlightOnPlot& FlightsOnPlot::Of(int slot, const FlightStore& flights) {
    FlightOnPlot& onPlot = m_slots[slot];
    const uint32_t clearCount = flights.ClearCount(slot);
    // A count different from the one recorded drops the stale symbol point, tag corner, placement
    // and tag before they are returned.
    if (m_clearCountsSeen[slot] != clearCount) {
        m_clearCountsSeen[slot] = clearCount;
        onPlot.symbol = onPlot.tagCorner = {-1, -1};
        onPlot.placement = {};
        DataTag& tag = onPlot.tag;
        tag.caption.clear();
        tag.visible = false;
        tag.left = tag.top = 9999;  // parked off the plot
    }
    return onPlot;
}

const DataTag* FlightsOnPlot::ShownTag(int slot, const FlightStore& flights) const {
    const DataTag& tag = m_slots[slot].tag;
    // A tag whose slot count has changed is hidden even before Of next runs for that slot.
    if (!tag.visible || tag.caption.empty() || m_clearCountsSeen[slot] != flights.ClearCount(slot)) return nullptr;
    return &tag;
}

TagStack::TagStack() { std::iota(m_order.begin(), m_order.end(), int16_t{0}); }

void TagStack::SendToBack(int slot) {
    auto it = std::find(m_order.begin(), m_order.end(), slot);
    if (it == m_order.end()) return;
    // Rotating the range up to and including the slot moves it to the front of the order, which is
    // the back of the stack, and keeps the others in order: 0,1,2,3 with slot 2 becomes 2,0,1,3.
    std::rotate(m_order.begin(), it, it + 1);
}

TagSizes::Size TagSizes::Of(int slot, const std::string& caption, TextMeasure& measure) const {
    Entry& e = m_entries[slot];
    if (!e.measured || e.caption != caption) {
        e.caption = caption;
        e.size = {measure.Width(caption), measure.Height(caption)};
        e.measured = true;
    }
    return e.size;
}

PlotPoint HalfTagSize(const PlotModel& plot, int slot, const std::string& caption, TextMeasure& measure) {
    const TagSizes::Size size = plot.tagSizes.Of(slot, caption, measure);
    return {RoundHalfEven(size.width / 2.0), RoundHalfEven(size.height / 2.0)};
}

PlotBox TagBoxOf(const PlotModel& plot, int slot, const DataTag& tag, TextMeasure& measure) {
    const TagSizes::Size size = plot.tagSizes.Of(slot, tag.caption, measure);
    return {tag.left, tag.top, size.width, size.height};
}

std::optional<int> TagAt(const PlotModel& plot, const FlightStore& flights, TextMeasure& measure, PlotPoint p) {
    const auto& order = plot.stack.BackToFront();
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        const DataTag* tag = plot.flights.ShownTag(*it, flights);
        // A point above or left of the corner cannot be inside, so the size lookup is skipped.
        if (!tag || p.x < tag->left || p.y < tag->top) continue;  // no need to measure
        if (TagBoxOf(plot, *it, *tag, measure).Contains(p)) return *it;
    }
    return std::nullopt;
}

std::optional<int> FlightAt(const PlotModel& plot, const FlightStore& flights, TextMeasure& measure, PlotPoint p) {
    if (const std::optional<int> tag = TagAt(plot, flights, measure, p)) return tag;
    for (const FlightSymbol& s : plot.picture.symbols) {
        const int dx = p.x - s.centre.x, dy = p.y - s.centre.y;
        // Squared distances avoid a square root; the first symbol in picture order within
        // kSymbolRadius is returned.
        if (dx * dx + dy * dy <= kSymbolRadius * kSymbolRadius) return s.slot;
    }
    return std::nullopt;
}

PlotPoint WhereLineMeets(PlotPoint from, PlotPoint to, const PlotBox& box) {
    if (box.Contains(from)) return from;
    const double dx = to.x - from.x, dy = to.y - from.y;
    // The least fraction of the way at which the line crosses an edge of the box.
    double first = 2;
    // A crossing counts only within the segment and on the box's edge pixels; `first` starts at 2,
    // past any fraction in 0..1.
    auto crossing = [&](double t, double x, double y) {
        if (t >= 0 && t <= 1 && t < first && x >= box.left && x <= box.right() - 1 && y >= box.top &&
            y <= box.bottom() - 1)
            first = t;
    };
    for (const int edgeX : {box.left, box.right() - 1})
        if (dx != 0) crossing((edgeX - from.x) / dx, edgeX, from.y + (edgeX - from.x) / dx * dy);
    for (const int edgeY : {box.top, box.bottom() - 1})
        if (dy != 0) crossing((edgeY - from.y) / dy, from.x + (edgeY - from.y) / dy * dx, edgeY);
    // `first` is still 2 when no edge is crossed within the segment.
    if (first > 1) return to;
    return {RoundHalfEven(from.x + first * dx), RoundHalfEven(from.y + first * dy)};
}

}  // namespace skua
