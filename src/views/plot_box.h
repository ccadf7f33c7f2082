#pragma once
// A rectangle of the plot in plot pixels: left and top inclusive, width and height.
#include <algorithm>

#include "plot_projection.h"

namespace skua {

struct PlotBox {
    int left = 0, top = 0, width = 0, height = 0;
    int right() const { return left + width; }
    int bottom() const { return top + height; }
    bool Contains(PlotPoint p) const { return p.x >= left && p.x < right() && p.y >= top && p.y < bottom(); }
    // The area the two boxes share, in square pixels; 0 when they only touch.
    int OverlapArea(const PlotBox& o) const {
        const int w = std::min(right(), o.right()) - std::max(left, o.left);
        const int h = std::min(bottom(), o.bottom()) - std::max(top, o.top);
        return w > 0 && h > 0 ? w * h : 0;
    }
    bool Intersects(const PlotBox& o) const { return OverlapArea(o) > 0; }
    bool operator==(const PlotBox&) const = default;
};

// Where the line from `from` towards `to` first reaches `box`: a leader line drawn to there
// stops at its tag instead of running under the text. `to` when the line never reaches
// the box, `from` when it starts inside.
PlotPoint WhereLineMeets(PlotPoint from, PlotPoint to, const PlotBox& box);

}  // namespace skua
