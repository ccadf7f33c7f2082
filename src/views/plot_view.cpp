/*
 * Turns zoom, pan and the saved setting into views that stay on the chart. Each changing function
 * builds a PlotProjection only to read the view's spans in degrees, and every result passes
 * through HeldOnChart. HeldOnChart holds the zoom within 0..kMostZoomSteps and keeps the centre
 * far enough inside the box that the plot's edges stay on it. ViewSetting and ReadViewSetting
 * write and read the same three numbers in the classic locale.
 */
#include "plot_view.h"

#include <algorithm>
#include <cmath>
#include <charconv>
#include <locale>
#include <sstream>

namespace skua {

namespace {

// The centre along one axis held so that a view `spanDeg` wide stays between `low` and
// `high`.
double HeldCentre(double centreDeg, double spanDeg, double low, double high) {
    // A NaN or infinite centre would come through the clamp unchanged, so it goes to the middle of
    // the axis instead.
    if (!std::isfinite(centreDeg)) return (low + high) / 2;
    // At zoom 0 both bounds meet at the middle: a longitude span of 58 gives -63 + 29 = -34 and -5
    // - 29 = -34. The whole chart is therefore always centred at -34.
    return std::clamp(centreDeg, low + spanDeg / 2, high - spanDeg / 2);
}

}  // namespace

PlotView HeldOnChart(PlotView view) {
    // The zoom is held first, because the spans below depend on it.
    view.zoomSteps = std::clamp(view.zoomSteps, 0, kMostZoomSteps);
    // A 1 by 1 plot is enough: the spans in degrees do not depend on the plot's size.
    const PlotProjection projection(1, 1, view);
    view.centre.latDeg =
        HeldCentre(view.centre.latDeg, projection.spanLatDeg(), kPlotSouthLatDeg, kPlotNorthLatDeg);
    view.centre.lonDeg = HeldCentre(view.centre.lonDeg, projection.spanLonDeg(), kPlotWestLonDeg, kPlotEastLonDeg);
    return view;
}

PlotView ZoomedAround(const PlotView& view, int width, int height, PlotPoint at, int steps) {
    if (width <= 0 || height <= 0) return view;
    PlotView zoomed = view;
    zoomed.zoomSteps = std::clamp(view.zoomSteps + steps, 0, kMostZoomSteps);
    // At a zoom limit the view comes back unchanged, centre and all.
    if (zoomed.zoomSteps == view.zoomSteps) return view;
    // The point under `at` now, and the new view's centre that puts it under `at` again.
    const GeoPoint under = PlotProjection(width, height, view).Unproject(at.x, at.y);
    const PlotProjection unmoved(width, height, zoomed);
    // Solves Unproject(at) == under for the new centre. Since north = centre + span/2, centre.lat
    // = under.lat + (y/h - 0.5) * span. At the plot's middle (y/h = 0.5) the new centre is `under`
    // itself.
    zoomed.centre = {under.latDeg + (static_cast<double>(at.y) / height - 0.5) * unmoved.spanLatDeg(),
                     under.lonDeg - (static_cast<double>(at.x) / width - 0.5) * unmoved.spanLonDeg()};
    // Near an edge, holding moves the centre, so the point under `at` may shift.
    return HeldOnChart(zoomed);
}

PlotView Panned(const PlotView& view, int width, int height, int dx, int dy) {
    if (width <= 0 || height <= 0) return view;
    const PlotProjection projection(width, height, view);
    PlotView moved = view;
    // A drag to the right moves the centre west, so the chart follows the pointer. A drag of a
    // quarter of the width moves it by a quarter of the span.
    moved.centre.lonDeg -= static_cast<double>(dx) / width * projection.spanLonDeg();
    // Plot y grows southward, so a drag downward moves the centre north.
    moved.centre.latDeg += static_cast<double>(dy) / height * projection.spanLatDeg();
    return HeldOnChart(moved);
}

std::string ViewSetting(const PlotView& view) {
    // Written the same in every locale: the file is read back whatever the desktop's language.
    char text[64];
    char* end = text;
    for (const double deg : {view.centre.latDeg, view.centre.lonDeg}) {
        // Each degree value gets four decimals and a trailing space, so the zoom follows the
        // longitude's space.
        end = std::to_chars(end, text + sizeof text, deg, std::chars_format::fixed, 4).ptr;
        *end++ = ' ';
    }
    end = std::to_chars(end, text + sizeof text, view.zoomSteps).ptr;
    return std::string(text, end);
}

std::optional<PlotView> ReadViewSetting(std::string_view text) {
    std::istringstream in{std::string(text)};
    in.imbue(std::locale::classic());
    PlotView view;
    std::string rest;
    // Text left after the three numbers makes `in >> rest` succeed, and the setting is rejected.
    // Trailing blanks alone pass, and a zoom out of range is held afterwards.
    if (!(in >> view.centre.latDeg >> view.centre.lonDeg >> view.zoomSteps) || (in >> rest)) return std::nullopt;
    return HeldOnChart(view);
}

}  // namespace skua
