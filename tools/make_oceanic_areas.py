#!/usr/bin/env python3
"""Builds the outlines of the Gander (CZQO) and Shanwick (EGGX) oceanic control areas that
the workstation uses to find where a flight plan's route enters the oceanic airspace.

Reads the published control area boundaries (GeoJSON MultiPolygons, [lon, lat] order) and
writes one line per outer ring of the two areas:

    <ID> lat,lon lat,lon ...

in decimal degrees (north and east positive, six decimals), the ring closed (its last point
repeats the first). Only the Python standard library is used; run it again when the source
changes:

    tools/make_oceanic_areas.py BOUNDARIES_GEOJSON > resources/navdata/oceanic_areas.txt
"""
import json
import sys

AREAS = ("CZQO", "EGGX")


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    with open(sys.argv[1], encoding="utf-8") as source:
        features = json.load(source)["features"]
    out = ["# Outlines of the Gander and Shanwick oceanic control areas: <ID> lat,lon ...",
           "# Made by tools/make_oceanic_areas.py; do not edit by hand. Source and licence: oceanic_areas.LICENSE.md"]
    for area in AREAS:
        matching = [f for f in features if f["properties"]["id"] == area]
        if len(matching) != 1:
            sys.exit(f"expected one feature {area}, found {len(matching)}")
        for polygon in matching[0]["geometry"]["coordinates"]:
            ring = polygon[0]
            if ring[0] != ring[-1]:
                ring = ring + [ring[0]]
            out.append(area + " " + " ".join(f"{lat:.6f},{lon:.6f}" for lon, lat in ring))
    sys.stdout.write("\n".join(out) + "\n")


if __name__ == "__main__":
    main()
