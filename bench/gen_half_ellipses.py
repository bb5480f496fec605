#!/usr/bin/env python3
"""Writes 20 000 half-elliptical solids (sectors and rings sweeping half an
ellipse of flattening 0.5, in 16 layer groups): gen_half_ellipses.py FILE."""
import math, random, sys
random.seed(11)
lines = ["hq", "hs 100 100 100 100 100 100 100 100 100 100 100 100 100 100 100 100"]
for i in range(20000):
    if i % 1250 == 0:
        lines += ["lg%X" % (i // 1250), "ly%X" % ((i // 97) % 16), "lc%d" % (1 + i % 9)]
    x, y = random.uniform(0, 5000), random.uniform(0, 5000)
    r = random.uniform(1, 50)
    ka = random.uniform(0, math.pi)
    sa = random.uniform(0, math.pi)
    if i % 2:
        lines.append("sc %.6f %.6f %.6f 0.5 %.6f %.6f %.6f 0" % (x, y, r, ka, sa, math.pi))
    else:
        lines.append("so %.6f %.6f %.6f 0.5 %.6f %.6f %.6f %.6f" % (x, y, r, ka, sa, math.pi, r * 0.6))
open(sys.argv[1], "w", newline="\r\n").write("\n".join(lines) + "\n")
