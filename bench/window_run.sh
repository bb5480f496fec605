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
  python3 "$here/gen_half_ellipses.py" "$file"
fi

"$here/../tests/app/with_xvfb.sh" "$build/bin/bench_window_run" "$file" \
  "$divisions" "$rounds" "$build/bin/solid-area-report"
