#pragma once
// Where a data tag goes beside its symbol when the controller has not put it somewhere: at
// whichever of eight places around the symbol overlaps least what already covers the plot
// (other symbols, tags placed before it). Once placed, a tag keeps its place until another
// one overlaps at least a quarter less, and moves at most once a minute, so tags do not hop
// from redraw to redraw.
#include <cstdint>

#include "occupied_area.h"

namespace skua {

inline constexpr int kTagPlaces = 8;
inline constexpr int64_t kTagStaysSeconds = 60;

// A tag's automatic place: none until its flight is first drawn.
struct TagPlacement {
    bool byHand = false;  // dragged by the controller: stays where it was put
    int place = -1;       // 0..kTagPlaces-1
    int64_t placedAtSeconds = 0;
};

// Place `place` for a tag of width x height beside the symbol at `centre`: below right,
// right, above right, above, above left, left, below left, below. Below right first, where
// a tag has always started.
PlotBox TagPlaceBox(PlotPoint centre, int width, int height, int place);

// What a flight's symbol covers on the plot: its circle's square.
PlotBox SymbolBox(PlotPoint centre);

// Chooses `placement`'s place for a tag of width x height beside `centre` at `nowSeconds`
// and returns the tag's box there. `taken` may hold the flight's own symbol: a tag is never
// charged for touching its own symbol.
PlotBox PlaceTag(const OccupiedArea& taken, PlotPoint centre, int width, int height, int64_t nowSeconds,
                 TagPlacement& placement);

}  // namespace skua
