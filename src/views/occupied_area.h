#pragma once
// What already covers the plot (tags, symbols, labels), kept in a grid of cells so that a
// question about one box looks only at the boxes near it: a plot of a thousand tags answers
// in a few comparisons. Boxes may reach beyond the plot; they are filed in its edge cells.
#include <cstdint>
#include <vector>

#include "plot_box.h"

namespace skua {

class OccupiedArea {
public:
    // Empty, for a plot of this size; keeps its memory for the next redraw.
    void Reset(int width, int height);
    void Add(const PlotBox& box);
    bool Overlaps(const PlotBox& box) const;
    // The area `box` shares with the boxes added, each box counted once.
    int OverlapArea(const PlotBox& box) const;

private:
    struct CellRange {
        int firstColumn, lastColumn, firstRow, lastRow;
    };
    CellRange CellsOf(const PlotBox& box) const;
    // Calls `visit` once for each box near `box`; stops when it returns true.
    template <typename Visit>
    void VisitNear(const PlotBox& box, Visit visit) const;

    int m_columns = 0, m_rows = 0;
    std::vector<PlotBox> m_boxes;
    std::vector<std::vector<int>> m_cells;  // indices into m_boxes
    mutable std::vector<uint32_t> m_seenInQuery;  // per box, the last query that looked at it
    mutable uint32_t m_query = 0;
};

}  // namespace skua
