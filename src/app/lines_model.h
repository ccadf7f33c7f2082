#pragma once
// The rows of a list view: a copy of the list control's lines, converted to display text
// only for the rows the view paints. Updates keep the view's selection and scroll
// position where they can: a list that only grew gets its new rows appended, a list of
// the same length only its changed rows repainted, a list whose oldest lines dropped off
// the top loses those rows.
#include <QAbstractListModel>
#include <string>
#include <vector>

namespace skua::app {

class LinesModel : public QAbstractListModel {
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    // `droppedAtTop`: how many of the rows shown the list has taken off its top since.
    void SetLines(const std::vector<std::string>& lines, size_t droppedAtTop = 0);

private:
    std::vector<std::string> m_lines;
};

}  // namespace skua::app
