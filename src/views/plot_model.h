#pragma once
// What the plot shows over its chart, as plain values: the NAT track lines, every flight's
// symbol and leader line, each slot's place on the plot and data tag (caption, place,
// colour), and the stacking order of the tags. The redraw rebuilds the picture; the tag
// handlers change it in place. The canvas paints it and hit-tests the tags against it.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/flight_store.h"
#include "core/ports.h"
#include "nav/conformance_alerts.h"
#include "chart_labels.h"
#include "label_placer.h"
#include "plot_box.h"
#include "network_marks.h"
#include "plot_colours.h"
#include "plot_projection.h"
#include "range_bearing.h"
#include "tag_placer.h"

namespace skua {

inline constexpr int kSymbolRadius = 10;
inline constexpr int kConflictRadii[] = {2, 5};

// A flight as drawn: a circle of kSymbolRadius in `colour`, two red inner circles when in
// conflict, and a solid green leader line from the centre to the middle of its tag.
struct FlightSymbol {
    int slot = -1;
    PlotPoint centre;
    uint32_t colour = 0;
    bool conflict = false;
    PlotPoint leaderEnd;
};

// A NAT track: a dotted blue line through its resolved fixes, its name in white at the
// first one. Only tracks with at least two points are drawn.
struct TrackLine {
    std::string name;
    std::vector<PlotPoint> points;
};

struct PlotPicture {
    std::vector<TrackLine> tracks;      // drawn first, under the flights
    std::vector<FlightSymbol> symbols;  // in slot order
    std::vector<PlotLabel> labels;      // names of fixes and airports, clear of each other and the tags
    std::optional<RangeLine> rangeLine;  // the controller's range and bearing line, on top
    // The network's positions, drawn over the chart under the flights; redrawn after the
    // flights and left as they are by Clear, so their texts keep their room.
    NetworkMarks network;

    // Back to the bare chart.
    void Clear();
    // The slot's symbol, or none when the last redraw did not draw the flight.
    FlightSymbol* SymbolOf(int slot);
    const FlightSymbol* SymbolOf(int slot) const;
};

// The order in which the tags lie on the plot, back to front. At first the tag of slot 0
// lies at the back and that of slot 999 in front.
class TagStack {
public:
    TagStack();
    void SendToBack(int slot);
    const std::array<int16_t, kScannedSlots>& BackToFront() const { return m_order; }

private:
    std::array<int16_t, kScannedSlots> m_order;
};

// Width and height of each tag's caption, measured again only when the caption changes, so
// that a redraw of a thousand flights does not measure a thousand texts.
class TagSizes {
public:
    struct Size {
        int width = 0, height = 0;
    };
    Size Of(int slot, const std::string& caption, TextMeasure& measure) const;

private:
    struct Entry {
        bool measured = false;
        std::string caption;
        Size size;
    };
    mutable std::array<Entry, kScannedSlots> m_entries;
};

// A flight's data tag as the plot shows it: a text label beside the flight's symbol.
struct DataTag {
    std::string caption;
    bool visible = false;
    int left = -200, top = -200;
    uint32_t textColour = kSymbolColour;
    bool opaque = false;  // black background behind the text while pressed
};

// Where the plot has a slot's flight and its tag. In a cleared slot both points are -1:
// the flight is not drawn and its tag not placed, so the next redraw puts the tag on the
// symbol.
struct FlightOnPlot {
    PlotPoint symbol;     // the circle's centre at the last redraw
    PlotPoint tagCorner;  // the tag's top left corner; moves with the symbol and when dragged
    DataTag tag;
    TagPlacement placement;
};

// Every slot's place on the plot and tag. A slot that the flight table has cleared since
// its last use starts again hidden and unplaced (keeping its tag's colour and background),
// as a new flight in it must.
class FlightsOnPlot {
public:
    // The slot as the plot has it, fresh when the slot was cleared since.
    FlightOnPlot& Of(int slot, const FlightStore& flights);
    // The slot as the plot last left it.
    const FlightOnPlot& Last(int slot) const { return m_slots[slot]; }
    // The slot's tag when it shows on the plot: visible, with a caption, and not cleared since.
    const DataTag* ShownTag(int slot, const FlightStore& flights) const;

private:
    std::array<FlightOnPlot, kScannedSlots> m_slots;
    std::array<uint32_t, kScannedSlots> m_clearCountsSeen{};
};

struct PlotModel {
    PlotView view;  // the part of the chart the plot shows
    PlotPicture picture;
    FlightsOnPlot flights;
    TagStack stack;
    TagSizes tagSizes;
    ChartLabels chartLabels{ChartFixes(), ParseChartData(NorthAtlanticChartText()).airports};
    LabelMetrics labelMetrics;  // of the face the painter writes labels in
    RangeBearing rangeBearing;
    // The alerts that colour the flights and the network's crosses; none where nobody checks.
    const ConformanceAlerts* conformance = nullptr;
    uint64_t revision = 0;      // bumped on every change the canvas must show

    // Scratch of the redraw, kept so that a redraw allocates nothing new.
    OccupiedArea taken;
    std::vector<LabelRequest> labelRequests;
};

// Half the caption's width and height, rounded: from a tag's top left corner to its
// middle, where the leader line ends.
PlotPoint HalfTagSize(const PlotModel& plot, int slot, const std::string& caption, TextMeasure& measure);

// A tag's place and size on the plot: its left and top, and its caption as measured.
PlotBox TagBoxOf(const PlotModel& plot, int slot, const DataTag& tag, TextMeasure& measure);

// The frontmost visible tag under a point of the plot, if any.
std::optional<int> TagAt(const PlotModel& plot, const FlightStore& flights, TextMeasure& measure, PlotPoint p);
// The flight whose tag (first) or symbol's circle is under a point of the plot, if any.
std::optional<int> FlightAt(const PlotModel& plot, const FlightStore& flights, TextMeasure& measure, PlotPoint p);

}  // namespace skua
