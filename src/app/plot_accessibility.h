#pragma once
// What a screen reader finds on the plot: each data tag shown is a piece of text of its own,
// named by what the tag says and described by its flight's alerts in words (conflict, level
// or route deviation, overdue), as the sign-on lamp and the transfers command say what their
// colours mean.
#include <QAccessibleWidget>
#include <map>

namespace skua::app {

class PlotCanvas;

class PlotAccessible : public QAccessibleWidget {
public:
    explicit PlotAccessible(PlotCanvas* canvas);
    ~PlotAccessible() override;

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;

    // Answers Qt's question for the plot canvas; installed once by the canvas.
    static QAccessibleInterface* Factory(const QString& className, QObject* object);

private:
    PlotCanvas* Canvas() const;
    // The slot's tag as a screen reader's object, made the first time it is asked for.
    QAccessibleInterface* TagOf(int slot) const;

    mutable std::map<int, QAccessible::Id> m_tags;
};

}  // namespace skua::app
