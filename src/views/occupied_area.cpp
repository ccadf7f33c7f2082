/*
 * Indexes the boxes covering the plot in a grid of 64-pixel cells: Add files a box's index in
 * every cell it touches, and queries walk only the cells their box touches. A box may sit in
 * several cells, so a per-box stamp holding the current query number lets each query visit it at
 * most once. Reset sizes the grid and must run before Add, which indexes the cells directly.
 */
#include "occupied_area.h"

#include <algorithm>

namespace skua {

namespace {

// About the size of a tag, so a box lies in a few cells and a cell holds a few boxes.
constexpr int kCellPixels = 64;

}  // namespace

void OccupiedArea::Reset(int width, int height) {
    // Rounds up so a partial cell at the edge still counts: width 130 gives 3 columns, and a zero
    // size still gives one.
    m_columns = std::max(1, (width + kCellPixels - 1) / kCellPixels);
    m_rows = std::max(1, (height + kCellPixels - 1) / kCellPixels);
    m_cells.resize(static_cast<size_t>(m_columns) * m_rows);
    for (std::vector<int>& cell : m_cells) cell.clear();
    m_boxes.clear();
    m_seenInQuery.clear();
}

OccupiedArea::CellRange OccupiedArea::CellsOf(const PlotBox& box) const {
    auto column = [this](int x) { return std::clamp(x / kCellPixels, 0, m_columns - 1); };
    auto row = [this](int y) { return std::clamp(y / kCellPixels, 0, m_rows - 1); };
    // right() and bottom() are one past the box, hence the minus one: a box at left 0 with width
    // 64 lies in column 0 only.
    return {column(box.left), column(box.right() - 1), row(box.top), row(box.bottom() - 1)};
}

void OccupiedArea::Add(const PlotBox& box) {
    // Empty boxes are never filed, so they never overlap anything.
    if (box.width <= 0 || box.height <= 0) return;
    const int index = static_cast<int>(m_boxes.size());
    m_boxes.push_back(box);
    m_seenInQuery.push_back(0);
    const CellRange r = CellsOf(box);
    for (int row = r.firstRow; row <= r.lastRow; ++row)
        for (int column = r.firstColumn; column <= r.lastColumn; ++column)
            m_cells[static_cast<size_t>(row) * m_columns + column].push_back(index);
}

template <typename Visit>
void OccupiedArea::VisitNear(const PlotBox& box, Visit visit) const {
    if (box.width <= 0 || box.height <= 0 || m_cells.empty()) return;
    // A fresh stamp per query; stamps of new boxes start at 0 and the first query uses 1.
    ++m_query;
    const CellRange r = CellsOf(box);
    for (int row = r.firstRow; row <= r.lastRow; ++row)
        for (int column = r.firstColumn; column <= r.lastColumn; ++column)
            for (const int index : m_cells[static_cast<size_t>(row) * m_columns + column]) {
                // Already met in an earlier cell of this same query.
                if (m_seenInQuery[index] == m_query) continue;
                m_seenInQuery[index] = m_query;
                if (visit(m_boxes[index])) return;
            }
}

bool OccupiedArea::Overlaps(const PlotBox& box) const {
    bool overlaps = false;
    // The assignment's value stops the walk at the first intersecting box, leaving `overlaps`
    // true; if nothing intersects it stays false.
    VisitNear(box, [&](const PlotBox& other) { return overlaps = box.Intersects(other); });
    return overlaps;
}

int OccupiedArea::OverlapArea(const PlotBox& box) const {
    int area = 0;
    VisitNear(box, [&](const PlotBox& other) {
        area += box.OverlapArea(other);
        return false;
    });
    return area;
}

}  // namespace skua
