#pragma once
// Paints what the plot shows over its chart: the NAT tracks, every flight's circles and
// leader line, and the data tags in their stacking order (a tag is text in its colour, on
// black when opaque). Keeps each tag's text ready to paint until its caption changes.
#include <QFont>
#include <QImage>
#include <QRect>
#include <QStaticText>
#include <array>
#include <string>
#include <vector>

#include "core/ports.h"
#include "views/plot_model.h"

class QPainter;

namespace skua::app {

class PlotPainter {
public:
    // `measure` sizes the tags exactly as the workstation's hit-testing does.
    PlotPainter(TextMeasure& measure, QFont tagFont, QFont trackFont);

    // Paints over what `p` holds, leaving out what lies wholly outside `clip`.
    void Paint(QPainter& p, const PlotModel& plot, const FlightStore& flights, const QRect& clip);

private:
    // A tag's lines laid out once, painted in any colour until its caption changes.
    struct PreparedTag {
        std::string caption;
        std::vector<QStaticText> lines;
    };
    const std::vector<QStaticText>& Lines(int slot, const std::string& caption);
    void PaintTracks(QPainter& p, const PlotModel& plot);
    void PaintSymbols(QPainter& p, const PlotModel& plot, const QRect& clip);
    void PaintTags(QPainter& p, const PlotModel& plot, const FlightStore& flights, const QRect& clip);

    TextMeasure& m_measure;
    QFont m_tagFont;
    QFont m_trackFont;
    int m_lineSpacing;
    std::array<PreparedTag, kScannedSlots> m_tags;
    // A flight's circles, drawn once for each colour and conflict state.
    struct SymbolImageEntry {
        uint32_t colour;
        bool conflict;
        QImage image;
    };
    const QImage& SymbolImage(uint32_t colour, bool conflict);
    std::vector<SymbolImageEntry> m_symbolImages;
};

}  // namespace skua::app
