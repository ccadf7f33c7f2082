#!/usr/bin/env python3
"""Builds the outlines of the Gander (CZQO) and Shanwick (EGGX) oceanic control areas that
the workstation uses to find where a flight plan's route crosses into the oceanic airspace.

Reads the published control area boundaries (GeoJSON MultiPolygons, [lon, lat] order) and
writes one line per outer ring of the two areas:

    <ID> lat,lon lat,lon ...

in decimal degrees (north and east positive, six decimals), the ring closed (its last point
repeats the first). An edge between two corners of equal latitude runs along that parallel;
every other edge is the great circle between its corners.

On the Canadian side the published outline of Gander oceanic is coarse: it takes in domestic
airspace far inland, while the coast-out fixes lie outside it. West of 50W the meridian 50W
stands in for the boundary, so the Gander outline written is the part east of it (the
workstation takes the marked oceanic entry fixes of the coast for the boundary itself).

Only the Python standard library is used; run it again when the source changes:

    tools/make_oceanic_areas.py BOUNDARIES_GEOJSON > resources/navdata/oceanic_areas.txt
"""
import json
import math
import sys

AREAS = ("CZQO", "EGGX")
# The western limit of Gander oceanic, degrees east.
GANDER_WEST_LIMIT = {"CZQO": -50.0}


def vector(lat, lon):
    la, lo = math.radians(lat), math.radians(lon)
    return (math.cos(la) * math.cos(lo), math.cos(la) * math.sin(lo), math.sin(la))


def cross(a, b):
    return (a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0])


def latitude_at(a, b, lon):
    """Latitude where the edge from a to b ((lat, lon) corners) meets the meridian `lon`."""
    if a[0] == b[0]:
        return a[0]  # along the parallel
    n = cross(vector(*a), vector(*b))
    lo = math.radians(lon)
    return math.degrees(math.atan(-(n[0] * math.cos(lo) + n[1] * math.sin(lo)) / n[2]))


def east_of(ring, limit):
    """The part of a closed ring of (lat, lon) corners that lies east of the meridian `limit`."""
    out = []
    for a, b in zip(ring, ring[1:]):
        a_in, b_in = a[1] >= limit, b[1] >= limit
        if a_in:
            out.append(a)
        if a_in != b_in and a[1] != limit and b[1] != limit:
            out.append((latitude_at(a, b, limit), limit))
    if out and out[0] != out[-1]:
        out.append(out[0])
    return out


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    with open(sys.argv[1], encoding="utf-8") as source:
        features = json.load(source)["features"]
    out = ["# Outlines of the Gander and Shanwick oceanic control areas: <ID> lat,lon ...",
           "# An edge between corners of equal latitude follows the parallel, any other edge is a great circle.",
           "# Gander is cut at the meridian 50W, which stands in for its coarse western boundary.",
           "# Made by tools/make_oceanic_areas.py; do not edit by hand. Source and licence: oceanic_areas.LICENSE.md"]
    for area in AREAS:
        matching = [f for f in features if f["properties"]["id"] == area]
        if len(matching) != 1:
            sys.exit(f"expected one feature {area}, found {len(matching)}")
        for polygon in matching[0]["geometry"]["coordinates"]:
            ring = [(lat, lon) for lon, lat in polygon[0]]
            if ring[0] != ring[-1]:
                ring.append(ring[0])
            if area in GANDER_WEST_LIMIT:
                ring = east_of(ring, GANDER_WEST_LIMIT[area])
            out.append(area + " " + " ".join(f"{lat:.6f},{lon:.6f}" for lat, lon in ring))
    sys.stdout.write("\n".join(out) + "\n")


if __name__ == "__main__":
    main()
