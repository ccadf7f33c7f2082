#!/usr/bin/env python3
"""Writes the small network-feed fixture of the service host's tests.

Takes a few pilots from a trimmed snapshot of the network's public data feed (JSON,
version 3) and keeps the snapshot's source and licence note beside the result.

    tools/make_network_feed_fixture.py SNAPSHOT.json tests/server/data/network-feed-v3.json
"""
import json
import sys

# Chosen for what the tests look at: an oceanic flight, one over Labrador, a level filed
# as "330", two-part and one-part equipment, and a pilot without a flight plan.
CALLSIGNS = ["KLM702", "DAL48", "QFA73", "N225N", "AAL50", "HPAL"]


def main(source, target):
    with open(source, encoding="utf-8") as f:
        feed = json.load(f)
    pilots = [p for p in feed["pilots"] if p["callsign"] in CALLSIGNS]
    missing = set(CALLSIGNS) - {p["callsign"] for p in pilots}
    if missing:
        sys.exit("not in the snapshot: " + ", ".join(sorted(missing)))
    fixture = {"general": feed["general"], "pilots": pilots}
    with open(target, "w", encoding="utf-8") as f:
        json.dump(fixture, f, indent=1, ensure_ascii=False)
        f.write("\n")
    with open(source + ".source.txt", encoding="utf-8") as f:
        note = f.read()
    with open(target + ".source.txt", "w", encoding="utf-8") as f:
        f.write(note.rstrip("\n") + "\n")
        f.write("Further trimmed for the service host's tests by tools/make_network_feed_fixture.py: pilots "
                + ", ".join(CALLSIGNS) + " only; \"general\" kept, every other list dropped.\n")


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    main(sys.argv[1], sys.argv[2])
