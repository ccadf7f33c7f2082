/*
 * Writes labels in priority order: after a stable sort, each request tries the right side of its
 * anchor and then the left, and takes the first box lying wholly on the plot that overlaps nothing
 * in `taken`, which then grows by that box.
 */
#include "label_placer.h"

#include <algorithm>

namespace skua {

void PlaceLabels(std::vector<LabelRequest>& requests, const LabelMetrics& metrics, int width, int height,
                 OccupiedArea& taken, std::vector<PlotLabel>& labels) {
    std::stable_sort(requests.begin(), requests.end(),
                     [](const LabelRequest& a, const LabelRequest& b) { return a.priority < b.priority; });
    for (const LabelRequest& r : requests) {
        const int w = metrics.Width(r.text);
        const int top = r.anchor.y - metrics.height / 2;
        // Example: anchor (100, 50), clearance 5, four characters at width 6: the right box starts
        // at x 105 and the left box at 100 - 5 - 24 = 71.
        const PlotBox sides[] = {{r.anchor.x + r.clearance, top, w, metrics.height},
                                 {r.anchor.x - r.clearance - w, top, w, metrics.height}};
        for (const PlotBox& box : sides) {
            if (box.left < 0 || box.top < 0 || box.right() > width || box.bottom() > height || taken.Overlaps(box))
                continue;
            taken.Add(box);
            labels.push_back({{box.left, box.top}, std::string(r.text), r.colour});
            break;
        }
    }
}

}  // namespace skua
