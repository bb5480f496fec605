#!/usr/bin/env python3
"""Writes a synthetic JWC_TEMP.TXT selection for load benchmarks.

Deterministic for a given seed. Mostly solids ("sl" triangles and
quadrilaterals, "sc"/"se" circle solids, "so"/"sg" ring solids) spread over
layer groups, layers and colours, plus line segments, polylines, circles,
arcs and texts, in the host's number style (15 significant digits).

    bench/gen_selection.py --count 1000000 --encoding cp932 -o /tmp/sel.txt

With --elliptical every entity is an elliptical "sc", "so" or "sg" solid
(flattening 0.5 or 0.75), in the same proportions among themselves.
"""

import argparse
import math
import random


def num(v):
    return f"{v:.15g}"


def header(rng):
    lines = [
        "hq",
        "file=C:\\jww\\ベンチ図面.jww",
        "hk 0",
        "hs " + " ".join(num(rng.choice([1, 20, 50, 100, 200, 500])) for _ in range(16)),
        "hzs 420 297",
        "hcw 2 2.5 3 4 5 6 7 8 9 10",
        "hch 2 2.5 3 4 5 6 7 8 9 10",
        "hcd 0 0 0.5 0.5 0.5 0.5 1 1 1 1",
        "hcc      1      1      2      2      3      3      4      4      5      5",
        "hn -50000 -50000 50000 50000",
    ]
    for g in range(16):
        lines.append(f"lg{g:X} 2")
        lines.append(f"lgn 図面グループ{g:X}")
        for l in range(16):
            lines.append(f"ly{l:X} 2")
            lines.append(f"lyn レイヤ{g:X}{l:X} 壁")
    lines += ["lg0", "ly0", "lc2", "lt1", "cn3", 'cn"$<ＭＳ ゴシック>', "#"]
    return lines


def point(rng):
    return rng.uniform(-60000, 60000), rng.uniform(-40000, 40000)


def solid_lines(rng, kind, elliptical=False):
    x, y = point(rng)
    size = rng.uniform(100, 5000)
    if kind == "sl3":
        pts = [(x, y), (x + size, y + rng.uniform(-50, 50)), (x + size / 2, y + size)]
    elif kind == "sl4":
        pts = [(x, y), (x + size, y), (x + size, y + size * 0.7), (x + rng.uniform(-10, 10), y + size * 0.7)]
    else:
        r = size / 2
        he = rng.choice([0.5, 0.75] if elliptical else [1, 1, 1, 0.5, 0.75])
        ka = rng.choice([0, 0, rng.uniform(0, math.pi)])
        sa = rng.uniform(0, math.pi)
        da = rng.choice([2 * math.pi, rng.uniform(0.1, 6.0)])
        if kind in ("sc", "se"):
            fl = rng.choice([100, 100, 0, 5, -1])
            return f"{kind} {num(x)} {num(y)} {num(r)} {num(he)} {num(ka)} {num(sa)} {num(da)} {fl}"
        return f"{kind} {num(x)} {num(y)} {num(r)} {num(he)} {num(ka)} {num(sa)} {num(da)} {num(r * rng.uniform(0.2, 0.8))}"
    return "sl " + " ".join(f"{num(px)} {num(py)}" for px, py in pts)


KINDS = [  # (kind, weight)
    ("sl4", 38), ("sl3", 24), ("sc", 9), ("so", 6), ("sg", 3), ("se", 2),
    ("line", 10), ("ci", 3), ("arc", 2), ("text", 3),
]


ELLIPTICAL_KINDS = [(kind, weight) for kind, weight in KINDS if kind in ("sc", "so", "sg")]


def entities(rng, count, elliptical=False):
    names, weights = zip(*(ELLIPTICAL_KINDS if elliptical else KINDS))
    written = 0
    while written < count:
        if rng.random() < 0.05:  # move to another layer
            yield f"lg{rng.randrange(16):X}"
            yield f"ly{rng.randrange(16):X}"
        if rng.random() < 0.08:  # another colour, half of them RGB solid colours
            if rng.random() < 0.5:
                yield f"lc10 {rng.randrange(1 << 24)}"
            else:
                yield f"lc{rng.randint(1, 9)}"
        kind = rng.choices(names, weights)[0]
        if kind == "line":
            if rng.random() < 0.2:
                yield "pl"
                x, y = point(rng)
                segments = min(rng.randint(2, 6), count - written)
                for _ in range(segments):
                    nx, ny = x + rng.uniform(-900, 900), y + rng.uniform(-900, 900)
                    yield f" {num(x)} {num(y)} {num(nx)} {num(ny)}"
                    x, y = nx, ny
                yield "#"
                written += segments
                continue
            x, y = point(rng)
            yield f" {num(x)} {num(y)} {num(x + rng.uniform(-3000, 3000))} {num(y + rng.uniform(-3000, 3000))}"
        elif kind == "ci":
            x, y = point(rng)
            yield f"ci {num(x)} {num(y)} {num(rng.uniform(10, 3000))}"
        elif kind == "arc":
            x, y = point(rng)
            yield f"ci {num(x)} {num(y)} {num(rng.uniform(10, 3000))} 0 {num(rng.uniform(1, 359))} 1 0"
        elif kind == "text":
            x, y = point(rng)
            yield f'ch {num(x)} {num(y)} 1 0 "室名{rng.randrange(1000)} 面積 {num(rng.uniform(1, 99))}㎡'
        else:
            yield solid_lines(rng, kind, elliptical)
        written += 1


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--count", type=int, default=1_000_000, help="number of entities")
    ap.add_argument("--encoding", choices=["cp932", "utf8"], default="cp932",
                    help="cp932 as the host writes, or UTF-8 with a byte-order mark")
    ap.add_argument("--elliptical", action="store_true",
                    help="only elliptical circle and ring solids")
    ap.add_argument("--seed", type=int, default=1)
    ap.add_argument("-o", "--output", required=True)
    args = ap.parse_args()

    rng = random.Random(args.seed)
    encoding = "cp932" if args.encoding == "cp932" else "utf-8"
    with open(args.output, "wb") as out:
        if args.encoding == "utf8":
            out.write(b"\xef\xbb\xbf")
        batch = []
        for line in [*header(rng), *entities(rng, args.count, args.elliptical)]:
            batch.append(line)
            if len(batch) >= 10000:
                out.write(("\r\n".join(batch) + "\r\n").encode(encoding))
                batch.clear()
        if batch:
            out.write(("\r\n".join(batch) + "\r\n").encode(encoding))


if __name__ == "__main__":
    main()
