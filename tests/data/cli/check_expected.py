#!/usr/bin/env python3
"""Independent cross-check of the expected report texts in this folder.

Reads a selection file (only the commands the fixtures use), computes every
solid's area from first principles (shoelace polygons, exact circle
formulas, the same inscribed polygons for ellipses), sums, rounds and lays
out the four pages, and prints the report as solid-area-report does:

    check_expected.py FILE [--policy P] [--unit U] [--rounding M]
                           [--decimals D] [--divisions N] [--page K]

Compare its output with the expected files (diff); it shares no code with
the program.
"""
import argparse
import decimal
import math
import sys
from fractions import Fraction

CAPTIONS = ["三角形ソリッド面積：", "四角形ソリッド面積：", "全円ソリッド面積：", "扇形ソリッド面積：",
            "弓形ソリッド面積：", "円外側ソリッド面積：", "円環ソリッド面積："]
HEADINGS = ["三角SLD", "四角SLD", "全円SLD", "扇形SLD", "弓形SLD", "円外SLD", "円環SLD"]


def text_round_trip(x):  # a cell's running sum, kept as 15 significant digits
    return float("%.15g" % x)


def fifteen_digits(x):  # the decimal a double stands for: 15 significant digits, half away from 0
    if isinstance(x, Fraction):
        return x  # a decimal already (a rounded value or a sum of them)
    d = decimal.Context(prec=15, rounding=decimal.ROUND_HALF_UP).plus(decimal.Decimal(x))
    return Fraction(d)


def round_value(n, mode, x):  # an exact decimal (a Fraction)
    s = 10 ** n if 1 <= n <= 14 else 1
    q = fifteen_digits(x)
    v = abs(q) * s + {0: Fraction(0), 1: Fraction(9, 10)}.get(mode, Fraction(1, 2))
    r = Fraction(math.trunc(v), s)
    return -r if q < 0 else r


def shown(d, x):  # x an exact decimal of at most d decimals
    units = x * 10 ** d
    assert units.denominator == 1
    t = str(abs(units.numerator)).rjust(d + 1, "0")
    t = t[:-d] + "." + t[-d:] if d > 0 else t
    return "-" + t if units < 0 else t


def shoelace(pts):
    s = sum(pts[i + 1][0] * pts[i][1] - pts[i][0] * pts[i + 1][1] for i in range(len(pts) - 1))
    s += pts[0][0] * pts[-1][1] - pts[-1][0] * pts[0][1]
    return abs(s) / 2


def arc(cx, cy, r, he, t, step, count):
    pts = []
    for _ in range(count):
        pts.append((cx + r * math.cos(t), cy + r * he * math.sin(t)))
        t += step
    return pts


def tangent_corner(cx, cy, r, he, t, dt):
    # Where the tangents at t and t + dt meet, from their direction vectors.
    p1 = (r * math.cos(t), r * he * math.sin(t))
    d1 = (-r * math.sin(t), r * he * math.cos(t))
    p2 = (r * math.cos(t + dt), r * he * math.sin(t + dt))
    d2 = (-r * math.sin(t + dt), r * he * math.cos(t + dt))
    det = d1[0] * (-d2[1]) + d2[0] * d1[1]
    if abs(det) < 1e-12:
        return (cx, cy)
    k = ((p2[0] - p1[0]) * (-d2[1]) + d2[0] * (p2[1] - p1[1])) / det
    return (cx + p1[0] + k * d1[0], cy + p1[1] + k * d1[1])


def circle_area(kind, n, s, cx, cy, r, he, sa, da):
    if abs(he - 1) <= 1e-8:
        k = (r * s) ** 2
        f = abs(da) / 2 * k
        if kind == 1:
            return math.pi * k
        if kind == 2:
            return f
        chord_triangle = abs(math.sin(da)) / 2 * k
        if kind == 3:
            return f - chord_triangle if abs(da) < math.pi else f + chord_triangle
        # kite of the centre, the two ends and the tangents' corner
        return k * abs(math.tan(da / 2)) - f
    cx, cy, r = cx * s, cy * s, r * s
    if kind == 1:
        return shoelace(arc(cx, cy, r, he, 0, 2 * math.pi / n, n))
    pts = arc(cx, cy, r, he, sa, da / n, n + 1)
    if kind == 2:
        pts.append((cx, cy))
    if kind == 4:
        pts.append(tangent_corner(cx, cy, r, he, sa, da))
    return shoelace(pts)


def ring_area(kind, n, s, cx, cy, r, he, sa, da, ri):
    if abs(he - 1) <= 1e-8:
        return abs(da) / 2 * abs((r * s) ** 2 - (ri * s) ** 2)
    hi = (r * he - r) / ri + 1 if kind == 2 and ri != 0 else he
    cx, cy, R, Ri = cx * s, cy * s, r * s, ri * s
    if abs(da) <= 1e-10 or abs(abs(da) - 2 * math.pi) <= 1e-10:
        step = 2 * math.pi / n
        return abs(shoelace(arc(cx, cy, R, he, 0, step, n)) - shoelace(arc(cx, cy, Ri, hi, 0, step, n)))
    return shoelace(arc(cx, cy, R, he, sa, da / n, n + 1) + arc(cx, cy, Ri, hi, sa + da, -da / n, n + 1))


def read_solids(path):
    """(column, area function, group, layer, col, color) for every counted solid, in file order."""
    scale, solids = [1.0] * 16, []
    paper = False  # a "bz" line: paper-size coordinates, scaled by their group
    grp = lay = 0
    col, scol = 1, 0
    for line in open(path, encoding="cp932").read().splitlines():
        f = line.split()
        if not f:
            continue
        k = f[0]
        if k == "hs":
            scale = [float(v) for v in f[1:17]]
        elif k == "bz":
            paper = True
        elif k.startswith("lgn") or k.startswith("lyn"):
            pass
        elif k.startswith("lg"):
            grp = int(k[2], 16)
        elif k.startswith("ly"):
            lay = int(k[2], 16)
        elif k.startswith("lc"):
            col = int(k[2:])
            if col == 10 and len(f) > 1:
                scol = int(f[1])
        elif k == "sl" and len(f) in (7, 9):
            v = [float(x) for x in f[1:]]
            pts = list(zip(v[0::2], v[1::2]))
            solids.append((1 if len(pts) == 3 else 2,
                           lambda n, s, p=pts: shoelace([(x * s, y * s) for x, y in p]),
                           grp, lay, col, scol))
        elif k == "sc":
            cx, cy, r, he, ka, sa, da = map(float, f[1:8])
            fl = int(f[8])
            column = {0: 4, 5: 5, -1: 6}.get(fl, 3)
            kind = column - 2
            solids.append((column, lambda n, s, a=(kind, cx, cy, r, he, sa, da):
                           circle_area(a[0], n, s, *a[1:]), grp, lay, col, scol))
        elif k in ("so", "sg"):
            cx, cy, r, he, ka, sa, da, ri = map(float, f[1:9])
            kind = 1 if k == "so" else 2
            solids.append((7, lambda n, s, a=(kind, cx, cy, r, he, sa, da, ri):
                           ring_area(a[0], n, s, *a[1:]), grp, lay, col, scol))
    return (scale if paper else [1.0] * 16), solids


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("file")
    ap.add_argument("--policy", type=int, default=0)
    ap.add_argument("--unit", type=int, default=0)
    ap.add_argument("--rounding", type=int, default=2)
    ap.add_argument("--decimals", type=int, default=3)
    ap.add_argument("--divisions", type=int, default=3600)
    ap.add_argument("--page", type=int, default=0)
    a = ap.parse_args()
    d, m, n = a.decimals, a.rounding, min(max(a.divisions, 8), 999999)
    unit = "[㎡]" if a.unit == 1 else "[mm2]"
    scale, solids = read_solids(a.file)

    hexrows = []
    for column, _, g, l, c, color in solids:
        label = "%06X" % color
        if c == 10 and label not in hexrows:
            hexrows.append(label)
    # Values as computed are added as doubles, the cells through 15-digit
    # texts; rounded values (policy 1) are added exactly.
    zero = Fraction(0) if a.policy == 1 else 0.0
    add = (lambda s, v: s + v) if a.policy == 1 else (lambda s, v: text_round_trip(s + v))
    totals = [zero] * 8
    layer = {}   # (group, layer, column) -> running sum
    colour = {}  # (row label, column) -> running sum
    for column, area, g, l, c, color in solids:
        v = area(n, scale[g])
        if a.unit == 1:
            v /= 1000000
        if a.policy == 1:
            v = round_value(d, m, v)
        totals[column] += v
        layer[(g, l, column)] = add(layer.get((g, l, column), zero), v)
        row = ("線色%d" % c if 1 <= c <= 9 else "SXF%d" % (c - 100) if 101 <= c <= 356
               else "%06X" % color if c == 10 else None)
        if row:
            colour[(row, column)] = add(colour.get((row, column), zero), v)

    page1 = ["%s%s %s" % (CAPTIONS[k], shown(d, round_value(d, m, totals[k + 1])), unit) for k in range(7)]
    hx = "0123456789ABCDEF"
    sg1 = [[""] + HEADINGS]
    grand = [Fraction(0)] * 8
    for g in range(16):
        sub = [Fraction(0)] * 8
        for l in range(16):
            row = ["%s-%s" % (hx[g], hx[l])]
            for c in range(1, 8):
                r = round_value(d, m, layer.get((g, l, c), zero))
                sub[c] += r
                grand[c] += r
                row.append(shown(d, r))
            sg1.append(row)
        sg1.append([hx[g] + "－計"] + [shown(d, round_value(d, m, sub[c])) for c in range(1, 8)])
        sg1.append([""] * 8)
    sg1.append(["合計" + unit] + [shown(d, grand[c]) for c in range(1, 8)])
    sg2 = [[""] + HEADINGS]
    grand = [Fraction(0)] * 8
    for g in range(16):
        row = ["[%s]" % hx[g]]
        for c in range(1, 8):
            r = round_value(d, m, sum((layer.get((g, l, c), zero) for l in range(16)), zero))
            grand[c] += r
            row.append(shown(d, r))
        sg2.append(row)
    sg2.append(["合計" + unit] + [shown(d, grand[c]) for c in range(1, 8)])
    labels = ["線色%d" % i for i in range(1, 11)] + ["SXF%d" % i for i in range(1, 257)] + hexrows
    sg3 = [[""] + HEADINGS]
    grand = [Fraction(0)] * 8
    for label in labels:
        row = [label]
        for c in range(1, 8):
            r = round_value(d, m, colour.get((label, c), zero)) if label != "線色10" else Fraction(0)
            grand[c] += r
            row.append(shown(d, r))
        sg3.append(row)
    sg3.append(["合計" + unit] + [shown(d, grand[c]) for c in range(1, 8)])

    pages = ["".join(x + "\n" for x in page1)] + [
        "".join("\t".join(r) + "\n" for r in grid) for grid in (sg1, sg2, sg3)]
    sys.stdout.write(pages[a.page - 1] if a.page else "\n".join(pages))


main()
