#!/usr/bin/env python3
"""Splits the heap of a massif snapshot between the GL driver and the game.

usage: tools/heap-split.py MASSIF_OUT MAPS [SNAPSHOT] [TOP]

MAPS is a copy of /proc/PID/maps of the valgrind process while it ran the game (valgrind
loads the game's libraries into its own address space), so frames massif cannot name are
placed in their library. An allocation is the driver's when, walking its call stack from the
allocation outwards, a frame in a driver library comes before any other decision; the display
connection (X11, xcb) is shown apart; what massif merged below its threshold is shown apart
too, since its callers are not known. SNAPSHOT is a snapshot number or "peak" (the default);
TOP lists the largest game allocations by the first frame of the game's own code.
"""
import bisect
import re
import sys

DRIVER = re.compile(r"/dri/|dri\.so|libGL|libEGL|libgallium|libLLVM|libglapi|libdrm|mesa|swrast", re.I)
DISPLAY = re.compile(r"libX11|libxcb|libXext|libXrandr|libXi\.|libXcursor|libXfixes|libXrender|libXss", re.I)
NODE = re.compile(r"^( *)n(\d+): (\d+) (.*)$")


def read_maps(path):
    ranges = []
    for line in open(path):
        fields = line.split()
        if len(fields) >= 6:
            low, high = (int(x, 16) for x in fields[0].split("-"))
            ranges.append((low, high, fields[5]))
    ranges.sort()
    return ranges


def read_snapshots(path):
    snapshots, current = [], None
    for line in open(path):
        line = line.rstrip("\n")
        if line.startswith("snapshot="):
            current = {"number": int(line.split("=")[1]), "nodes": []}
            snapshots.append(current)
        elif current is not None and NODE.match(line):
            m = NODE.match(line)
            current["nodes"].append((int(m.group(2)), int(m.group(3)), m.group(4)))
        elif current is not None and "=" in line and not line.startswith("#"):
            key, value = line.split("=", 1)
            current[key] = value
    return snapshots


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    ranges = read_maps(sys.argv[2])
    starts = [r[0] for r in ranges]
    wanted = sys.argv[3] if len(sys.argv) > 3 else "peak"
    top_count = int(sys.argv[4]) if len(sys.argv) > 4 else 10
    snapshots = [s for s in read_snapshots(sys.argv[1]) if s.get("heap_tree") in ("detailed", "peak")]
    chosen = [s for s in snapshots if (s["heap_tree"] == "peak" if wanted == "peak" else s["number"] == int(wanted))]
    if not chosen:
        sys.exit(f"no detailed snapshot {wanted} in {sys.argv[1]}")
    snapshot = chosen[0]
    nodes = snapshot["nodes"]

    def library(where):
        m = re.match(r"0x([0-9A-Fa-f]+):", where)
        if not m:
            return ""
        address = int(m.group(1), 16)
        i = bisect.bisect_right(starts, address) - 1
        return ranges[i][2] if i >= 0 and ranges[i][0] <= address < ranges[i][1] else ""

    totals = {"driver": 0, "display": 0, "game": 0, "below threshold": 0}
    by_game_frame = {}

    # Depth first over the tree as massif writes it: a node, then its children.
    def walk(index, game_frame):
        children, size, where = nodes[index]
        place = where + " " + library(where)
        following = index + 1
        kind = None
        if "below massif's threshold" in where:
            kind = "below threshold"
        elif index > 0 and DRIVER.search(place):
            kind = "driver"
        elif index > 0 and DISPLAY.search(place):
            kind = "display"
        if game_frame is None and index > 0 and re.search(r"\b(engine|zor|backends)::", where):
            game_frame = where
        child_indices = []
        for _ in range(children):
            child_indices.append(following)
            following = skip(following)
        if kind is not None:
            totals[kind] += size
        elif children == 0:
            totals["game"] += size
            by_game_frame[game_frame] = by_game_frame.get(game_frame, 0) + size
        else:
            for child in child_indices:
                walk(child, game_frame)
        return following

    def skip(index):
        following = index + 1
        for _ in range(nodes[index][0]):
            following = skip(following)
        return following

    walk(0, None)
    heap = int(snapshot["mem_heap_B"])
    print(f"snapshot {snapshot['number']} ({snapshot['heap_tree']}): heap {heap / 1e6:.1f} MB")
    for kind, size in totals.items():
        print(f"  {kind:16s} {size / 1e6:7.1f} MB")
    for frame, size in sorted(by_game_frame.items(), key=lambda item: -item[1])[:top_count]:
        print(f"    {size / 1e6:6.2f} MB  {(frame or 'outside the game code')[:120]}")


if __name__ == "__main__":
    main()
