/*
 * Paints the plot model in layers, each over the ones before: tracks, labels, network marks,
 * symbols, tags, then the range line. Several caches carry work from one paint to the next.
 * m_laidOutLines holds one QStaticText for each distinct tag line, and m_tags holds each slot's
 * last caption with pointers into that map, so the two are emptied together. m_labelTexts and
 * m_symbolImages keep prepared label texts and circle images. The painter's state is saved and
 * restored around Paint, so the caller's pen, brush and font come back unchanged.
 */
#include "plot_painter.h"

#include <QPainter>
#include <QPolygon>

#include "views/plot_colours.h"
#include "wire/split.h"

namespace skua::app {

namespace {

// Three lines for every tag of a full plot, and room for the lines of the levels and
// Mach numbers they change to.
constexpr size_t kLaidOutLinesKept = 4 * kScannedSlots;

QColor Rgb(uint32_t rgb) { return QColor::fromRgb(rgb); }

// One plot pixel wide on a screen of `pixelRatio` device pixels per plot pixel; at ratio 1
// the rasteriser's fast path for thin lines and circles.
QPen ThinPen(uint32_t rgb, qreal pixelRatio, Qt::PenStyle style = Qt::SolidLine) {
    // At ratio 1 the width is 0, a hairline. At ratio 2 it is 2 device pixels, since cosmetic
    // widths are in device pixels, which is still one plot pixel.
    QPen pen(Rgb(rgb), pixelRatio > 1 ? pixelRatio : 0, style);
    pen.setCosmetic(true);
    return pen;
}

qreal PixelRatio(const QPainter& p) { return p.device()->devicePixelRatioF(); }

QPoint ToQPoint(PlotPoint p) { return {p.x, p.y}; }

// What a symbol covers: its outer circle and its leader line.
QRect SymbolBounds(const FlightSymbol& s) {
    // The side is 2r+1: the centre pixel plus r each way.
    const QRect circle(s.centre.x - kSymbolRadius, s.centre.y - kSymbolRadius, 2 * kSymbolRadius + 1,
                       2 * kSymbolRadius + 1);
    // normalized() handles a leader ending left of or above the centre, and the +1 keeps the end
    // pixel inside.
    return circle.united(QRect(ToQPoint(s.centre), ToQPoint(s.leaderEnd)).normalized().adjusted(0, 0, 1, 1));
}

}  // namespace

PlotPainter::PlotPainter(TextMeasure& measure, QFont tagFont, QFont trackFont, QFont labelFont)
    : m_measure(measure),
      m_tagFont(std::move(tagFont)),
      m_trackFont(std::move(trackFont)),
      m_labelFont(std::move(labelFont)),
      m_lineSpacing(QFontMetrics(m_tagFont).lineSpacing()) {}

const QStaticText& PlotPainter::LaidOut(std::string_view line) {
    // The transparent hash and std::equal_to<> let a string_view be looked up without building a
    // std::string.
    if (auto it = m_laidOutLines.find(line); it != m_laidOutLines.end()) return it->second;
    QStaticText text(QString::fromUtf8(line.data(), static_cast<qsizetype>(line.size())));
    text.setTextFormat(Qt::PlainText);
    // Laying out once with the identity transform and the tag font leaves only the drawing for
    // each paint.
    text.prepare(QTransform(), m_tagFont);
    // Nodes of an unordered_map keep their addresses through rehashing, so the pointers held in
    // PreparedTag survive later inserts and are made invalid only by clear().
    return m_laidOutLines.emplace(std::string(line), std::move(text)).first->second;
}

const std::vector<const QStaticText*>& PlotPainter::Lines(int slot, const std::string& caption) {
    PreparedTag& prepared = m_tags[slot];
    // An empty list also marks a slot emptied by the flush below, whose caption still matches.
    if (prepared.caption == caption && !prepared.lines.empty()) return prepared.lines;
    // When the map reaches the cap, kLaidOutLinesKept, every slot's pointers would dangle after
    // clear(), so they are emptied too and rebuilt on their next use.
    if (m_laidOutLines.size() >= kLaidOutLinesKept) {
        m_laidOutLines.clear();
        for (PreparedTag& tag : m_tags) tag.lines.clear();
    }
    prepared.caption = caption;
    prepared.lines.clear();
    for (const std::string_view line : SplitAll(caption, kTagLineEnd)) prepared.lines.push_back(&LaidOut(line));
    return prepared.lines;
}

void PlotPainter::Paint(QPainter& p, const PlotModel& plot, const FlightStore& flights, const QRect& clip) {
    p.save();
    // With antialiasing off, the thin lines stay crisp on whole pixels.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setBrush(Qt::NoBrush);
    PaintTracks(p, plot);
    PaintLabels(p, plot, clip);
    m_network.Paint(p, plot.picture.network, clip);
    PaintSymbols(p, plot, flights, clip);
    PaintTags(p, plot, flights, clip);
    if (plot.picture.rangeLine) PaintRangeLine(p, *plot.picture.rangeLine);
    p.restore();
}

void PlotPainter::PaintTracks(QPainter& p, const PlotModel& plot) {
    p.setFont(m_trackFont);
    // The dotted pen is made once but set again for each track, because drawing the name switches
    // the pen to the name colour.
    const QPen line = ThinPen(kTrackColour, PixelRatio(p), Qt::DotLine);
    for (const TrackLine& track : plot.picture.tracks) {
        QPolygon polygon;
        polygon.reserve(static_cast<int>(track.points.size()));
        for (const PlotPoint& q : track.points) polygon << ToQPoint(q);
        p.setPen(line);
        p.drawPolyline(polygon);
        // The name's top left corner on the first fix.
        p.setPen(Rgb(kTrackNameColour));
        // A 1x1 box aligned top left with TextDontClip puts the name's corner on the first point.
        // This needs track.points to be non-empty, since first() needs an element.
        p.drawText(QRect(polygon.first(), QSize(1, 1)), Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip,
                   QString::fromStdString(track.name));
    }
}

void PlotPainter::PaintLabels(QPainter& p, const PlotModel& plot, const QRect& clip) {
    // Names come from the chart's fixed set and the traffic's callsigns; a long run of new
    // callsigns starts the set afresh.
    if (m_labelTexts.size() > kLaidOutLinesKept) m_labelTexts.clear();
    p.setFont(m_labelFont);
    const int height = plot.labelMetrics.height;
    for (const PlotLabel& label : plot.picture.labels) {
        const QPoint at(label.corner.x, label.corner.y);
        // The width comes from the model's labelMetrics, the same figures PlotCanvas::Connect set,
        // so the clip test matches the workstation's layout.
        if (!clip.intersects(QRect(at, QSize(plot.labelMetrics.Width(label.text), height))))
            continue;
        auto it = m_labelTexts.find(label.text);
        if (it == m_labelTexts.end()) {
            QStaticText text(QString::fromStdString(label.text));
            text.setTextFormat(Qt::PlainText);
            text.prepare(QTransform(), m_labelFont);
            it = m_labelTexts.emplace(label.text, std::move(text)).first;
        }
        p.setPen(Rgb(label.colour));
        p.drawStaticText(at, it->second);
    }
}

void PlotPainter::PaintRangeLine(QPainter& p, const RangeLine& line) {
    // The figures just past the pointer, on black so they read over tags and tracks.
    constexpr int kFiguresOffset = 8;
    const QPoint to = ToQPoint(line.to);
    p.setPen(ThinPen(kRangeLineColour, PixelRatio(p)));
    p.drawLine(ToQPoint(line.from), to);
    if (line.text.empty()) return;
    p.setFont(m_labelFont);
    const QString text = QString::fromStdString(line.text);
    // boundingRect measures from the baseline, usually with a negative top, so moveTop sets the
    // box's top exactly kFiguresOffset below the pointer.
    QRect box = p.fontMetrics().boundingRect(text).translated(to + QPoint(kFiguresOffset, kFiguresOffset));
    box.moveTop(to.y() + kFiguresOffset);
    // The black ground reaches 2 pixels past the text on each side and 1 above and below.
    p.fillRect(box.adjusted(-2, -1, 2, 1), Rgb(kTagBackColour));
    p.setPen(Rgb(kRangeLineColour));
    p.drawText(box, Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, text);
}

const QImage& PlotPainter::SymbolImage(uint32_t colour, bool conflict, qreal pixelRatio) {
    // A linear search over the few combinations of colour, conflict state and pixel ratio.
    for (const SymbolImageEntry& e : m_symbolImages)
        if (e.colour == colour && e.conflict == conflict && e.pixelRatio == pixelRatio) return e.image;
    const int side = 2 * kSymbolRadius + 1;
    // With a radius of 5 the side is 11, so at ratio 2 the image is 22x22 device pixels. The
    // device pixel ratio set on it makes it draw as 11x11 plot pixels.
    QImage image(QSize(side, side) * pixelRatio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(pixelRatio);
    image.fill(Qt::transparent);
    QPainter p(&image);
    const QPoint centre(kSymbolRadius, kSymbolRadius);
    p.setPen(ThinPen(colour, pixelRatio));
    p.drawEllipse(centre, kSymbolRadius, kSymbolRadius);
    if (conflict) {
        p.setPen(ThinPen(kConflictColour, pixelRatio));
        for (int r : kConflictRadii) p.drawEllipse(centre, r, r);
    }
    p.end();
    // The reference returned points into the vector, which a later push_back may move, so it is
    // for use at once, as PaintSymbols does.
    m_symbolImages.push_back({colour, conflict, pixelRatio, std::move(image)});
    return m_symbolImages.back().image;
}

void PlotPainter::PaintSymbols(QPainter& p, const PlotModel& plot, const FlightStore& flights, const QRect& clip) {
    const qreal ratio = PixelRatio(p);
    // drawImage leaves the pen alone, so this one pen serves every leader line.
    p.setPen(ThinPen(kSymbolColour, ratio));
    for (const FlightSymbol& s : plot.picture.symbols) {
        // The bounds include the leader line, so a symbol outside the clip whose leader reaches
        // into it is still drawn.
        if (!SymbolBounds(s).intersects(clip)) continue;
        const QPoint centre = ToQPoint(s.centre);
        p.drawImage(centre - QPoint(kSymbolRadius, kSymbolRadius), SymbolImage(s.colour, s.conflict, ratio));
        const DataTag* tag = plot.flights.ShownTag(s.slot, flights);
        const PlotPoint end =
            tag ? WhereLineMeets(s.centre, s.leaderEnd, TagBoxOf(plot, s.slot, *tag, m_measure)) : s.leaderEnd;
        p.drawLine(centre, ToQPoint(end));
    }
}

void PlotPainter::PaintTags(QPainter& p, const PlotModel& plot, const FlightStore& flights, const QRect& clip) {
    p.setFont(m_tagFont);
    const QColor opaqueBack = Rgb(kTagBackColour);
    // From back to front, so the front tags are painted last, over those they overlap.
    for (int slot : plot.stack.BackToFront()) {
        const DataTag* shown = plot.flights.ShownTag(slot, flights);
        if (!shown) continue;
        const DataTag& tag = *shown;
        const PlotBox box = TagBoxOf(plot, slot, tag, m_measure);
        const QRect rect(box.left, box.top, box.width, box.height);
        if (!rect.intersects(clip)) continue;
        // A tag that is not opaque leaves whatever lies beneath showing around its text.
        if (tag.opaque) p.fillRect(rect, opaqueBack);
        p.setPen(Rgb(tag.textColour));
        QPoint at(box.left, box.top);
        for (const QStaticText* line : Lines(slot, tag.caption)) {
            p.drawStaticText(at, *line);
            // Each line is drawn m_lineSpacing below the one before, starting at the box's top.
            at.ry() += m_lineSpacing;
        }
    }
}

}  // namespace skua::app
