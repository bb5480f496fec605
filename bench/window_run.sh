#!/usr/bin/env bash
# The window's run against solid-area-report on a private Xvfb server. By
# default the file is 20 000 half-elliptical solids (sectors and rings
# sweeping half an ellipse of flattening 0.5) and the count 999999 divisions.
#
#   bench/window_run.sh BUILD_DIR [ROUNDS] [DIVISIONS] [FILE]
set -euo pipefail
build=${1:?build folder, e.g. build/dev}
rounds=${2:-7}
divisions=${3:-999999}
file=${4:-}
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

if [[ -z "$file" ]]; then
  file=$work/half_ellipses.txt
  python3 - "$file" <<'PY'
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
PY
fi

"$here/../tests/app/with_xvfb.sh" "$build/bin/bench_window_run" "$file" \
  "$divisions" "$rounds" "$build/bin/solid-area-report"
