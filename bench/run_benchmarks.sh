#!/usr/bin/env bash
# Runs the benchmark suite and prints the medians and their ratios to the
# yardsticks, measured in one run since absolute times drift:
#
#   1. loading the one-million-solid selection against bench_load_reference
#      (hyperfine), and the peak memory against the file size (/usr/bin/time);
#   2. the number texts and the area run with 8 divisions against plain
#      doubles (bench_areas, Google Benchmark);
#   3. 20 000 elliptical solids at 3600 divisions against the one-thread
#      point-list yardstick (bench_areas);
#   4. the whole solid-area-report with its defaults against the loading
#      yardstick (hyperfine).
#
#     bench/run_benchmarks.sh [BUILD_DIR]
#
# BUILD_DIR holds bin/ with bench_load_reference, bench_load_selection,
# bench_areas and solid-area-report (a RelWithDebInfo or Release build).
# RUNS (default 10) sets the repetitions of the quick measurements,
# ELLIPSE_RUNS and REPORT_RUNS (default 3) those of the long ones. The
# selection is generated once into BENCH_WORK (default /tmp/solid-area-bench).
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
build=${1:-$here/../build/dev}
bin=$build/bin
work=${BENCH_WORK:-/tmp/solid-area-bench}
runs=${RUNS:-10}
ellipse_runs=${ELLIPSE_RUNS:-3}
report_runs=${REPORT_RUNS:-3}
mkdir -p "$work"

for tool in bench_load_reference bench_load_selection bench_areas solid-area-report; do
  [[ -x $bin/$tool ]] || { echo "missing $bin/$tool" >&2; exit 2; }
done
command -v hyperfine >/dev/null || { echo "hyperfine is needed" >&2; exit 2; }

sel=$work/sel_1m_cp932.txt
if [[ ! -f $sel ]]; then
  echo "generating $sel"
  python3 "$here/gen_selection.py" --count 1000000 --encoding cp932 -o "$sel"
fi

echo "== machine"
lscpu | grep -E '^(Model name|CPU\(s\)|Thread|Core)' || true
uptime

echo "== 1. loading"
hyperfine -N -w 2 -r "$runs" --export-json "$work/load.json" \
  "$bin/bench_load_reference $sel" "$bin/bench_load_selection $sel"
peak() { # median peak RSS in KB of three runs
  for _ in 1 2 3; do /usr/bin/time -f '%M' "$@" 2>&1 >/dev/null | tail -1; done | sort -n | sed -n 2p
}
peak "$bin/bench_load_selection" "$sel" >"$work/load_peak_kb"

echo "== 2. number texts and the area run, 8 divisions"
"$bin/bench_areas" --selection="$sel" --benchmark_filter='Float|Cell|Selection8' \
  --benchmark_repetitions="$runs" --benchmark_report_aggregates_only=true \
  --benchmark_out="$work/functions.json" --benchmark_out_format=json

echo "== 3. elliptical solids, 3600 divisions"
"$bin/bench_areas" --benchmark_filter='Ellipses|PartialArcs' \
  --benchmark_repetitions="$ellipse_runs" --benchmark_report_aggregates_only=true \
  --benchmark_out="$work/ellipses.json" --benchmark_out_format=json

echo "== 4. whole solid-area-report, defaults"
hyperfine -N -w 1 -r "$report_runs" --export-json "$work/report.json" \
  "$bin/bench_load_reference $sel" "$bin/solid-area-report $sel"
peak "$bin/solid-area-report" "$sel" >"$work/report_peak_kb"

python3 - "$work" "$sel" <<'EOF'
import json, os, sys
work, sel = sys.argv[1], sys.argv[2]

def hyper(name):
    with open(os.path.join(work, name)) as f:
        r = json.load(f)["results"]
    return [(x["median"], x["user"] + x["system"]) for x in r]

def bench(name):
    with open(os.path.join(work, name)) as f:
        out = {}
        for b in json.load(f)["benchmarks"]:
            if b.get("aggregate_name") == "median":
                scale = {"ns": 1e-9, "us": 1e-6, "ms": 1e-3, "s": 1}[b["time_unit"]]
                out[b["run_name"]] = b["real_time"] * scale
        return out

def row(what, t, ref, limit, unit=1e3, suffix="ms"):
    ratio = t / ref
    mark = "met" if ratio <= limit else "NOT met"
    print(f"| {what} | {t*unit:.1f} {suffix} | {ref*unit:.1f} {suffix} | {ratio:.2f} | <= {limit} {mark} |")

size = os.path.getsize(sel)
(ref_load, ref_cpu), (load, load_cpu) = hyper("load.json")
peak_kb = int(open(os.path.join(work, "load_peak_kb")).read())
f = bench("functions.json")
e = bench("ellipses.json")
(ref2, _), (report, _) = hyper("report.json")
report_peak = int(open(os.path.join(work, "report_peak_kb")).read())

print()
print(f"selection {size / 1e6:.1f} MB")
print("| measurement | median | yardstick median | ratio | target |")
print("|---|---|---|---|---|")
row("load (wall)", load, ref_load, 1.5)
row("load (user + system)", load_cpu, ref_cpu, 1.5)
print(f"| load peak memory | {peak_kb / 1024:.0f} MiB | file {size / 1048576:.0f} MiB | {peak_kb * 1024 / size:.2f} | <= 2 {'met' if peak_kb * 1024 <= 2 * size else 'NOT met'} |")
row("area run, 8 divisions", f["BM_AreaRunSelection8/real_time"], f["BM_PlainTotalsSelection8/real_time"], 1.5)
row("20 000 ellipses, 3600 divisions", e["BM_EllipsesRun/iterations:1/real_time"], e["BM_EllipsesReference/iterations:1/real_time"], 0.6)
row("  the same on one thread", e["BM_EllipsesRunOneThread/iterations:1/real_time"], e["BM_EllipsesReference/iterations:1/real_time"], 0.6)
row("5 000 partial arcs only, 3600 divisions", e["BM_PartialArcsRun/iterations:1/real_time"], e["BM_PartialArcsReference/iterations:1/real_time"], 0.6)
row("solid-area-report, defaults (wall)", report, ref2, 3.0)
print(f"| solid-area-report peak memory | {report_peak / 1024:.0f} MiB | | | |")
print()
print("| function | median |")
print("|---|---|")
for k in ["BM_FloatToText", "BM_FloatToTextByPrintf", "BM_FloatTextValue", "BM_CellTextRoundTrip"]:
    print(f"| {k[3:]} | {f[k] * 1e9:.0f} ns |")
EOF
