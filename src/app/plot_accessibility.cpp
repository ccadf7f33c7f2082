/*
 * Exposes the painted plot to screen readers. PlotAccessible stands for the canvas, and its
 * children are the tags shown at the moment, each a TagAccessible for one slot. The child list is
 * worked out again from the workstation on every query, so a child's index is its position among
 * the shown slots. Each slot's TagAccessible is registered with Qt once and kept by Id in m_tags
 * until PlotAccessible is destroyed. A TagAccessible holds only a guarded canvas pointer and its
 * slot, reads its text and rectangle live, and reports itself invisible while its slot shows no
 * tag.
 */
#include "plot_accessibility.h"

#include <QPointer>
#include <QWindow>
#include <algorithm>
#include <vector>

#include "core/zulu.h"
#include "plot_canvas.h"
#include "station/workstation.h"
#include "views/flight_colour.h"

namespace skua::app {

namespace {

// The shown whose tags show on the plot, in slot order.
std::vector<int> ShownTags(const PlotCanvas& canvas) {
    std::vector<int> shown;
    Workstation* ws = canvas.workstation();
    // Empty before Connect and while the canvas is hidden, so a reader then finds no children.
    if (!ws || !canvas.isVisible()) return shown;
    for (int slot = 0; slot < kScannedSlots; ++slot)
        if (ws->plot().flights.ShownTag(slot, ws->flights())) shown.push_back(slot);
    return shown;
}

// One data tag: its text as its name, its flight's alerts as its description.
class TagAccessible : public QAccessibleInterface {
public:
    TagAccessible(PlotCanvas* canvas, int slot) : m_canvas(canvas), m_slot(slot) {}

    int slot() const { return m_slot; }

    // The QPointer turns null once the canvas is destroyed, so this check guards every later
    // dereference in this class.
    bool isValid() const override {
        return m_canvas && m_canvas->workstation() &&
               m_canvas->workstation()->plot().flights.ShownTag(m_slot, m_canvas->workstation()->flights());
    }
    // A painted tag has no QObject behind it.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return m_canvas ? m_canvas->window()->windowHandle() : nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(m_canvas); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    void setText(QAccessible::Text, const QString&) override {}
    QAccessible::Role role() const override { return QAccessible::StaticText; }
    QAccessible::State state() const override {
        QAccessible::State s;
        s.readOnly = true;
        // The tag is marked invisible rather than removed, because the interface outlives its tag
        // and serves the slot again when it next shows one.
        s.invisible = !isValid();
        return s;
    }

    QString text(QAccessible::Text t) const override {
        if (!isValid()) return {};
        Workstation& ws = *m_canvas->workstation();
        if (t == QAccessible::Name) {
            const DataTag& tag = *ws.plot().flights.ShownTag(m_slot, ws.flights());
            // The explicit size is needed because a string_view need not end in a null. Replacing
            // each line end with a space reads a multi-line caption as one line.
            const QString lineEnd = QString::fromLatin1(kTagLineEnd.data(), static_cast<qsizetype>(kTagLineEnd.size()));
            return QString::fromStdString(tag.caption).replace(lineEnd, QStringLiteral(" "));
        }
        if (t == QAccessible::Description) {
            StationContext& ctx = ws.context();
            // The alerts are worked out for the present Zulu time on the station's clock, so the
            // description can change from one reading to the next.
            return QString::fromStdString(AlertWords(AlertsOf(ctx, ws.plot(), m_slot, ZuluNow(ctx.ports.clock))));
        }
        return {};
    }

    QRect rect() const override {
        if (!isValid()) return {};
        Workstation& ws = *m_canvas->workstation();
        const PlotModel& plot = ws.plot();
        const PlotBox box =
            TagBoxOf(plot, m_slot, *plot.flights.ShownTag(m_slot, ws.flights()), ws.context().ports.measure);
        // The tag box is in canvas pixels, and Qt expects screen coordinates, hence mapToGlobal on
        // its corner.
        return QRect(m_canvas->mapToGlobal(QPoint(box.left, box.top)), QSize(box.width, box.height));
    }

private:
    QPointer<PlotCanvas> m_canvas;
    int m_slot;
};

}  // namespace

PlotAccessible::PlotAccessible(PlotCanvas* canvas) : QAccessibleWidget(canvas, QAccessible::Graphic) {}

PlotAccessible::~PlotAccessible() {
    // Once registered, the interfaces sit in Qt's registry, so each one is freed through
    // deleteAccessibleInterface by its Id.
    for (const auto& [slot, id] : m_tags) QAccessible::deleteAccessibleInterface(id);
}

QAccessibleInterface* PlotAccessible::Factory(const QString&, QObject* object) {
    // Returning null for any other object leaves it to Qt's other factories and its defaults.
    if (auto* canvas = qobject_cast<PlotCanvas*>(object)) return new PlotAccessible(canvas);
    return nullptr;
}

PlotCanvas* PlotAccessible::Canvas() const { return static_cast<PlotCanvas*>(widget()); }

QAccessibleInterface* PlotAccessible::TagOf(int slot) const {
    auto it = m_tags.find(slot);
    if (it == m_tags.end())
        it = m_tags.emplace(slot, QAccessible::registerAccessibleInterface(new TagAccessible(Canvas(), slot))).first;
    return QAccessible::accessibleInterface(it->second);
}

// childCount and child each take a fresh ShownTags, so their indexes agree only while the plot has
// not changed in between.
int PlotAccessible::childCount() const { return static_cast<int>(ShownTags(*Canvas()).size()); }

QAccessibleInterface* PlotAccessible::child(int index) const {
    const std::vector<int> shown = ShownTags(*Canvas());
    if (index < 0 || index >= static_cast<int>(shown.size())) return nullptr;
    return TagOf(shown[index]);
}

int PlotAccessible::indexOfChild(const QAccessibleInterface* child) const {
    const auto* tag = dynamic_cast<const TagAccessible*>(child);
    if (!tag) return -1;
    const std::vector<int> shown = ShownTags(*Canvas());
    // With shown slots {2, 5, 9}, slot 5 gives index 1. A slot no longer shown gives -1.
    const auto it = std::find(shown.begin(), shown.end(), tag->slot());
    return it == shown.end() ? -1 : static_cast<int>(it - shown.begin());
}

QAccessibleInterface* PlotAccessible::childAt(int x, int y) const {
    Workstation* ws = Canvas()->workstation();
    if (!ws) return nullptr;
    // Qt passes screen coordinates, and TagAt works in canvas pixels.
    const QPoint at = Canvas()->mapFromGlobal(QPoint(x, y));
    const std::optional<int> slot = TagAt(ws->plot(), ws->flights(), ws->context().ports.measure, {at.x(), at.y()});
    return slot ? TagOf(*slot) : nullptr;
}

}  // namespace skua::app
