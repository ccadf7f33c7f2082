#!/usr/bin/env python3
"""Builds the workstation's table of today's North Atlantic entry, exit and landfall fixes.

Reads the published fix list (CSV with columns name, lat, lon, role, note; decimal degrees,
north and east positive) and writes the rows the workstation builds in, one per line:

    NAME,latitude,longitude,role

with the positions as four-decimal texts and the role "entry" (an oceanic entry or exit
point on the boundary of the Gander or Shanwick oceanic area) or "landfall" (a named fix
beyond them on the domestic side). Only the Python standard library is used; run it again
when the source changes:

    tools/make_nat_fixes.py NAT_FIXES_CSV > resources/navdata/nat_fixes.csv
"""
import csv
import re
import sys

ROLES = {"entry", "landfall"}
NAME = re.compile(r"^[A-Z0-9]{2,5}$")


def rows(path):
    with open(path, newline="", encoding="utf-8") as source:
        for row in csv.DictReader(source):
            name, role = row["name"].strip(), row["role"].strip()
            lat, lon = float(row["lat"]), float(row["lon"])
            if not NAME.match(name) or role not in ROLES or not (-90 <= lat <= 90 and -180 <= lon <= 180):
                sys.exit(f"unusable row: {row}")
            yield name, lat, lon, role


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    seen = set()
    out = ["# Today's North Atlantic entry, exit and landfall fixes: NAME,latitude,longitude,role",
           "# Made by tools/make_nat_fixes.py; do not edit by hand. Source and licence: nat_fixes.SOURCE.md"]
    for name, lat, lon, role in rows(sys.argv[1]):
        if name in seen:
            sys.exit(f"{name} is listed twice")
        seen.add(name)
        out.append(f"{name},{lat:.4f},{lon:.4f},{role}")
    sys.stdout.write("\n".join(out) + "\n")


if __name__ == "__main__":
    main()
