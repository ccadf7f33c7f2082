#!/usr/bin/env python3
"""Writes the routes of every pilot and prefiled flight plan of a snapshot of the network's
public data feed (JSON, version 3), for the route reader's tests and benchmark, and keeps
the snapshot's source and licence note beside the result.

    tools/make_network_feed_routes.py SNAPSHOT.json tests/nav/data/network_feed_routes.txt

One flight a line: the callsign, a tab, the route exactly as filed ("" without a flight
plan). A route holding a tab or a line end cannot be written this way and stops the script.
"""
import json
import sys


def flights(feed):
    for kind in ("pilots", "prefiles"):
        for pilot in feed[kind]:
            plan = pilot.get("flight_plan") or {}
            yield pilot["callsign"], plan.get("route") or ""


def main(source, target):
    with open(source, encoding="utf-8") as f:
        feed = json.load(f)
    lines = []
    for callsign, route in flights(feed):
        if any(c in route for c in "\t\r\n") or any(c in callsign for c in "\t\r\n "):
            sys.exit(f"{callsign}: cannot be written on one line")
        lines.append(f"{callsign}\t{route}")
    with open(target, "w", encoding="utf-8", newline="\n") as f:
        f.write("\n".join(lines) + "\n")
    with open(source + ".source.txt", encoding="utf-8") as f:
        note = f.read()
    with open(target + ".source.txt", "w", encoding="utf-8") as f:
        f.write(note.rstrip("\n") + "\n")
        f.write("Reduced for the route reader's tests by tools/make_network_feed_routes.py: the callsign and the filed "
                "route of every pilot and prefiled flight plan, nothing else.\n")


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    main(sys.argv[1], sys.argv[2])
