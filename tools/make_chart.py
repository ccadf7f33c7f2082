#!/usr/bin/env python3
"""Builds the plot's chart data file from public geographic data.

Reads the Natural Earth 1:50m land outlines (TopoJSON as shipped by the npm package
world-atlas) and the published boundaries of the North Atlantic control areas (GeoJSON),
keeps what lies within a margin around the plot's box (65N to 44N, 63W to 5W) and writes
one small text file that the workstation builds in. Only the Python standard library is
used; run it again when a source changes:

    tools/make_chart.py LAND_TOPOJSON BOUNDARIES_GEOJSON > resources/chart/north_atlantic.txt

Output lines (positions "lat,lon" in hundredths of a degree, north and east positive):
    C <points...>        a coastline polyline
    B <points...>        a boundary of an oceanic control area
    A <ICAO> <point>     an airport
Lines starting with "#" are comments.
"""
import json
import sys

# The plot shows 44N..65N, 63W..5W; keep two degrees more on every side so that lines
# leaving the plot are cut well outside it.
MIN_LAT, MAX_LAT = 42.0, 67.0
MIN_LON, MAX_LON = -65.0, -3.0

# Control areas whose boundaries the chart shows: the oceanic areas of the North Atlantic
# (Shanwick, Gander and its transition area, Reykjavik, Sondrestrom, Santa Maria, New York
# Oceanic). Their edges with the domestic areas are part of their own outlines.
OCEANIC_AREAS = {"EGGX", "CZQO", "CZQO-GOTA", "BIRD", "BGGL", "LPPO"}
OCEANIC_FLAGGED = {"KZNY"}  # only the feature flagged oceanic

# Aerodrome reference points of the airports within the plot, degrees.
AIRPORTS = [
    ("BIKF", 63.985, -22.606), ("BIRK", 64.130, -21.941), ("BGBW", 61.160, -45.426),
    ("BGGH", 64.191, -51.678), ("EKVG", 62.064, -7.277), ("EINN", 52.702, -8.925),
    ("EIDW", 53.421, -6.270), ("EICK", 51.841, -8.491), ("EIKN", 53.910, -8.818),
    ("EGAA", 54.658, -6.216), ("EGAE", 55.043, -7.161), ("EGPO", 58.216, -6.331),
    ("EGPL", 57.481, -7.363), ("CYQX", 48.937, -54.568), ("CYYT", 47.619, -52.752),
    ("CYYR", 53.319, -60.426), ("CYDF", 49.211, -57.391), ("CYJT", 48.544, -58.550),
    ("CYAY", 51.392, -56.083), ("CYQY", 46.161, -60.048),
]

# Points closer than this (degrees) to the line through their neighbours are dropped: well
# under a pixel on any screen the plot is shown on.
SIMPLIFY_DEG = 0.01


def hundredths(value):
    return int(round(value * 100))


def decode_arcs(topo):
    """Absolute (lon, lat) points of every arc of a quantized, delta-encoded TopoJSON."""
    (sx, sy), (tx, ty) = topo["transform"]["scale"], topo["transform"]["translate"]
    arcs = []
    for arc in topo["arcs"]:
        x = y = 0
        points = []
        for dx, dy in arc:
            x += dx
            y += dy
            points.append((x * sx + tx, y * sy + ty))
        arcs.append(points)
    return arcs


def clip_segment(a, b):
    """The part of segment a-b inside the margin box (Liang-Barsky), or None."""
    (x0, y0), (x1, y1) = a, b
    dx, dy = x1 - x0, y1 - y0
    t0, t1 = 0.0, 1.0
    for p, q in ((-dx, x0 - MIN_LON), (dx, MAX_LON - x0), (-dy, y0 - MIN_LAT), (dy, MAX_LAT - y0)):
        if p == 0:
            if q < 0:
                return None
            continue
        t = q / p
        if p < 0:
            t0 = max(t0, t)
        else:
            t1 = min(t1, t)
        if t0 > t1:
            return None
    return (x0 + t0 * dx, y0 + t0 * dy), (x0 + t1 * dx, y0 + t1 * dy)


def clip_polyline(points):
    """Splits a polyline into the runs that lie inside the margin box."""
    runs, run = [], []
    for a, b in zip(points, points[1:]):
        part = clip_segment(a, b)
        if part is None:
            if len(run) > 1:
                runs.append(run)
            run = []
            continue
        start, end = part
        if not run or run[-1] != start:
            if len(run) > 1:
                runs.append(run)
            run = [start]
        run.append(end)
    if len(run) > 1:
        runs.append(run)
    return runs


def distance_to_line(p, a, b):
    (px, py), (ax, ay), (bx, by) = p, a, b
    dx, dy = bx - ax, by - ay
    length_sq = dx * dx + dy * dy
    if length_sq == 0:
        return ((px - ax) ** 2 + (py - ay) ** 2) ** 0.5
    return abs(dy * px - dx * py + bx * ay - by * ax) / length_sq ** 0.5


def simplify(points):
    """Douglas-Peucker, iterative."""
    keep = [False] * len(points)
    keep[0] = keep[-1] = True
    stack = [(0, len(points) - 1)]
    while stack:
        first, last = stack.pop()
        worst, worst_index = 0.0, None
        for i in range(first + 1, last):
            d = distance_to_line(points[i], points[first], points[last])
            if d > worst:
                worst, worst_index = d, i
        if worst_index is not None and worst > SIMPLIFY_DEG:
            keep[worst_index] = True
            stack += [(first, worst_index), (worst_index, last)]
    return [p for p, k in zip(points, keep) if k]


def encode(points):
    """Polyline in hundredths of a degree, repeated points dropped; None when degenerate."""
    out = []
    for lon, lat in points:
        q = (hundredths(lat), hundredths(lon))
        if not out or out[-1] != q:
            out.append(q)
    return out if len(out) > 1 else None


def coastlines(topo):
    lines = []
    for arc in decode_arcs(topo):
        for run in clip_polyline(arc):
            encoded = encode(simplify(run))
            if encoded:
                lines.append(encoded)
    return lines


def boundary_segments(geojson):
    """Every edge of the chosen areas' outlines once, whichever area it belongs to."""
    seen, segments = set(), []
    for feature in geojson["features"]:
        props = feature["properties"]
        area = props["id"]
        if area not in OCEANIC_AREAS and not (area in OCEANIC_FLAGGED and props["oceanic"] == "1"):
            continue
        for polygon in feature["geometry"]["coordinates"]:
            for ring in polygon:
                for a, b in zip(ring, ring[1:]):
                    ka = (hundredths(a[0]), hundredths(a[1]))
                    kb = (hundredths(b[0]), hundredths(b[1]))
                    key = (min(ka, kb), max(ka, kb))
                    if ka == kb or key in seen:
                        continue
                    seen.add(key)
                    segments.append((tuple(a), tuple(b)))
    return segments


def boundaries(geojson):
    lines = []
    for a, b in boundary_segments(geojson):
        for run in clip_polyline([a, b]):
            encoded = encode(run)
            if encoded:
                lines.append(encoded)
    return chain(lines)


def chain(lines):
    """Joins polylines that continue one another end to start, to keep the file short."""
    lines = [list(line) for line in lines]
    joined = True
    while joined:
        joined = False
        ends = {}
        for i, line in enumerate(lines):
            ends.setdefault(line[-1], i)
        for i, line in enumerate(lines):
            j = ends.get(line[0])
            if j is not None and j != i and lines[j] is not None and line is not None:
                lines[j] = lines[j] + line[1:]
                lines[i] = None
                joined = True
                break
        lines = [line for line in lines if line is not None]
    return lines


def point_text(point):
    return "%d,%d" % point


HEADER = """\
# North Atlantic chart for the plot, 65N to 44N and 63W to 5W with a margin.
# Made by tools/make_chart.py; do not edit by hand.
#
# Coastlines: Natural Earth 1:50m land (public domain), from the TopoJSON of the npm
# package world-atlas 2.0.2.
# Oceanic control area boundaries: derived from the boundaries of the VAT-Spy Client Data
# Update Project, by the VAT-Spy Client Data Update Project contributors (VATSIM),
# licensed under CC BY-SA 4.0; the boundary lines of this file are licensed under
# CC BY-SA 4.0 as well (https://creativecommons.org/licenses/by-sa/4.0/). Changes: the
# oceanic areas only, clipped to the chart, rounded to 0.01 degree, shared edges merged.
# Airports: aerodrome reference points, rounded.
#
# Positions are "lat,lon" in hundredths of a degree, north and east positive.
# C <points>: coastline. B <points>: oceanic boundary. A <ICAO> <point>: airport.
"""


def main(argv):
    if len(argv) != 3:
        sys.stderr.write(__doc__)
        return 2
    with open(argv[1], encoding="utf-8") as f:
        topo = json.load(f)
    with open(argv[2], encoding="utf-8") as f:
        geojson = json.load(f)
    out = [HEADER.rstrip("\n")]
    out += ["C " + " ".join(map(point_text, line)) for line in coastlines(topo)]
    out += ["B " + " ".join(map(point_text, line)) for line in boundaries(geojson)]
    out += ["A %s %s" % (icao, point_text((hundredths(lat), hundredths(lon)))) for icao, lat, lon in AIRPORTS]
    sys.stdout.write("\n".join(out) + "\n")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
