/*
 * Chooses where a flight's tag sits around its symbol. Each place from TagPlaceBox is scored by
 * how much occupied area it covers beyond the symbol's own box. PlaceTag keeps a placement's place
 * until kTagStaysSeconds have passed and a clearly better place exists, so tags do not jump at
 * every redraw. The redraw adds each chosen box to the occupied area before placing the next tag.
 */
#include "tag_placer.h"

#include "plot_model.h"

namespace skua {

namespace {

// Between the symbol's circle and the tag.
constexpr int kTagGap = 2;

}  // namespace

PlotBox TagPlaceBox(PlotPoint c, int w, int h, int place) {
    constexpr int r = kSymbolRadius;
    constexpr int g = kTagGap;
    switch (place) {
        // Corner places tuck the tag into the corner of the circle's square, r - g = 8 pixels from
        // the centre, where the circle does not reach. Side places keep a gap of g from the
        // circle.
        case 0: return {c.x + r - g, c.y + r - g, w, h};           // below right
        case 1: return {c.x + r + g, c.y - h / 2, w, h};           // right
        case 2: return {c.x + r - g, c.y - r + g - h, w, h};       // above right
        case 3: return {c.x - w / 2, c.y - r - g - h, w, h};       // above
        case 4: return {c.x - r + g - w, c.y - r + g - h, w, h};   // above left
        case 5: return {c.x - r - g - w, c.y - h / 2, w, h};       // left
        case 6: return {c.x - r + g - w, c.y + r - g, w, h};       // below left
        default: return {c.x - w / 2, c.y + r + g, w, h};          // below
    }
}

PlotBox SymbolBox(PlotPoint c) {
    // 2r + 1 covers the centre pixel and r pixels on each side: 21 by 21 for radius 10.
    return {c.x - kSymbolRadius, c.y - kSymbolRadius, 2 * kSymbolRadius + 1, 2 * kSymbolRadius + 1};
}

PlotBox PlaceTag(const OccupiedArea& taken, PlotPoint centre, int width, int height, int64_t nowSeconds,
                 TagPlacement& placement) {
    const PlotBox own = SymbolBox(centre);
    auto overlapAt = [&](int place) {
        const PlotBox box = TagPlaceBox(centre, width, height, place);
        // The symbol's own box is in `taken`, so its overlap is taken off. Covering the tag's own
        // circle does not count against a place.
        return taken.OverlapArea(box) - own.OverlapArea(box);
    };
    int best = 0, bestOverlap = 0;
    for (int place = 0; place < kTagPlaces; ++place) {
        const int overlap = overlapAt(place);
        // Ties keep the earlier place; place 0 always sets the first best.
        if (place == 0 || overlap < bestOverlap) {
            best = place;
            bestOverlap = overlap;
        }
        // Among places with no overlap, the lowest-numbered wins.
        if (bestOverlap == 0) break;  // nothing beats a clear place
    }
    if (placement.place < 0) {
        placement.place = best;
        placement.placedAtSeconds = nowSeconds;
    } else if (best != placement.place && nowSeconds - placement.placedAtSeconds >= kTagStaysSeconds) {
        const int present = overlapAt(placement.place);
        // Moves only when the best place overlaps at most three quarters as much as the present
        // one, and strictly less. With the present place at 100, a best of 75 moves the tag and 76
        // leaves it. A present overlap of 0 never moves it.
        if (bestOverlap * 4 <= present * 3 && bestOverlap < present) {
            placement.place = best;
            placement.placedAtSeconds = nowSeconds;
        }
    }
    return TagPlaceBox(centre, width, height, placement.place);
}

}  // namespace skua
