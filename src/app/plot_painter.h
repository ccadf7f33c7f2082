#pragma once
// Paints what the plot shows over its chart: the NAT tracks, the names of fixes and airports,
// every flight's circles and leader line, and the data tags in their stacking order (a tag is text in its colour, on
// black when opaque). Keeps each tag's text ready to paint until its caption changes, and
// lays out each distinct line of text once for every tag that shows it: tags share their
// level lines, so a level change on every flight lays out almost nothing.
#include <QFont>
#include <QImage>
#include <QRect>
#include <QStaticText>
#include <array>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/ports.h"
#include "network_marks_painter.h"
#include "views/plot_model.h"

class QPainter;

namespace skua::app {

class PlotPainter {
public:
    // `measure` sizes the tags exactly as the workstation's hit-testing does.
    PlotPainter(TextMeasure& measure, QFont tagFont, QFont trackFont, QFont labelFont);

    // Paints over what `p` holds, leaving out what lies wholly outside `clip`.
    void Paint(QPainter& p, const PlotModel& plot, const FlightStore& flights, const QRect& clip);

private:
    // A tag's lines laid out, painted in any colour until its caption changes.
    struct PreparedTag {
        std::string caption;
        std::vector<const QStaticText*> lines;  // into m_laidOutLines
    };
    const std::vector<const QStaticText*>& Lines(int slot, const std::string& caption);
    const QStaticText& LaidOut(std::string_view line);
    void PaintTracks(QPainter& p, const PlotModel& plot);
    void PaintLabels(QPainter& p, const PlotModel& plot, const QRect& clip);
    void PaintRangeLine(QPainter& p, const RangeLine& line);
    // A leader line stops where it meets its tag.
    void PaintSymbols(QPainter& p, const PlotModel& plot, const FlightStore& flights, const QRect& clip);
    void PaintTags(QPainter& p, const PlotModel& plot, const FlightStore& flights, const QRect& clip);

    TextMeasure& m_measure;
    QFont m_tagFont;
    QFont m_trackFont;
    QFont m_labelFont;
    // The names of fixes, airports and traffic laid out once each.
    std::unordered_map<std::string, QStaticText> m_labelTexts;
    NetworkMarksPainter m_network;
    int m_lineSpacing;
    std::array<PreparedTag, kScannedSlots> m_tags;
    // Every line of text laid out in the tag font, by its text; emptied (with m_tags) when
    // it outgrows what a full plot shows, so that lines no tag shows any more do not pile up.
    struct LineHash : std::hash<std::string_view> {
        using is_transparent = void;
    };
    std::unordered_map<std::string, QStaticText, LineHash, std::equal_to<>> m_laidOutLines;
    // A flight's circles, drawn once for each colour and conflict state.
    struct SymbolImageEntry {
        uint32_t colour;
        bool conflict;
        qreal pixelRatio;
        QImage image;
    };
    // Drawn at the screen's pixel ratio, so the circles are as sharp as the screen allows.
    const QImage& SymbolImage(uint32_t colour, bool conflict, qreal pixelRatio);
    std::vector<SymbolImageEntry> m_symbolImages;
};

}  // namespace skua::app
