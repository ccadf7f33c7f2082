/*
 * Holds its own copy of the lines. On each SetLines it sends the view the narrowest change that
 * brings it up to date: rows removed at the top, then a changed span, an append, or a full reset.
 */
#include "lines_model.h"

#include <algorithm>

namespace skua::app {

int LinesModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_lines.size());
}

QVariant LinesModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= rowCount()) return {};
    return QString::fromStdString(m_lines[static_cast<size_t>(index.row())]);
}

// Example: old a,b,c,d with droppedAtTop 1 leaves b,c,d. New b,x,d has the same length, so
// firstDiff and lastDiff are both 1 and only row 1 repaints. New b,c,d,e appends row 3. New c,d
// resets the model.
void LinesModel::SetLines(const std::vector<std::string>& lines, size_t droppedAtTop) {
    if (const auto gone = static_cast<int>(std::min(droppedAtTop, m_lines.size())); gone > 0) {
        beginRemoveRows({}, 0, gone - 1);
        m_lines.erase(m_lines.begin(), m_lines.begin() + gone);
        endRemoveRows();
    }
    const size_t common = std::min(lines.size(), m_lines.size());
    const auto firstDiff = std::mismatch(lines.begin(), lines.begin() + common, m_lines.begin()).first - lines.begin();

    if (lines.size() == m_lines.size()) {
        if (static_cast<size_t>(firstDiff) == common) return;
        auto lastDiff = static_cast<int>(common) - 1;
        while (lines[lastDiff] == m_lines[lastDiff]) --lastDiff;
        std::copy(lines.begin() + firstDiff, lines.begin() + lastDiff + 1, m_lines.begin() + firstDiff);
        emit dataChanged(index(static_cast<int>(firstDiff)), index(lastDiff), {Qt::DisplayRole});
        return;
    }
    if (lines.size() > m_lines.size() && static_cast<size_t>(firstDiff) == common) {
        beginInsertRows({}, static_cast<int>(common), static_cast<int>(lines.size()) - 1);
        m_lines.insert(m_lines.end(), lines.begin() + common, lines.end());
        endInsertRows();
        return;
    }
    beginResetModel();
    m_lines = lines;
    endResetModel();
}

}  // namespace skua::app
