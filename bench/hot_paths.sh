#!/usr/bin/env bash
# Where the time of the programs goes on big selections, as ratios taken in
# one run (absolute times drift on a shared machine), each pair interleaved:
#
#   1. solid-area-report on the million-entity selection against wc -l on
#      the same file: CPU time, peak memory against the file; then the
#      loader's number reading alone (bench_field_numbers) against the
#      general reader and std::from_chars;
#   2. solid-area-report on 20 000 half-elliptical solids at 999999 against
#      8 divisions: instructions (callgrind) when valgrind is there, else CPU
#      time;
#   3. solid-area-draw --labels on 100 000 entities against the report;
#   4. the Qt window against the report on the million (window_run.sh), when
#      the window and Xvfb are built and installed.
#
# Every pair also checks the outputs: the report on the million and at
# 999999 and 8 divisions must print what it printed before the change when
# OLD_BIN is given (a bin/ folder of an earlier build), whose report is then
# timed in the same rounds; and the same compared across the two. With
# OLD_BIN the drawing program's labels are compared and timed the same way.
#
#     bench/hot_paths.sh [BUILD_DIR]      # RUNS=5; BENCH_WORK=/tmp/solid-area-bench
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
build=${1:-$here/../build/dev}
bin=$build/bin
work=${BENCH_WORK:-/tmp/solid-area-bench}
runs=${RUNS:-5}
old=${OLD_BIN:-}
mkdir -p "$work"

sel=$work/sel_1m_cp932.txt
[[ -f $sel ]] || python3 "$here/gen_selection.py" --count 1000000 --encoding cp932 -o "$sel"
sel100k=$work/sel_100k.txt
[[ -f $sel100k ]] || python3 "$here/gen_selection.py" --count 100000 -o "$sel100k"
half=$work/half_ellipses.txt
[[ -f $half ]] || python3 "$here/gen_half_ellipses.py" "$half"

# CPU milliseconds (user + system), peak memory (KB) and page faults of one
# run.
cpu() {
  /usr/bin/time -f '%U %S %M %R' "$@" 2>&1 >/dev/null | tail -1 |
    awk '{ printf "%.0f %d %d\n", ($1 + $2) * 1000, $3, $4 }'
}
median() { sort -n | awk '{ a[NR] = $1 } END { print a[int((NR + 1) / 2)] }'; }

echo "== 1. solid-area-report against wc -l, the million"
if [[ -n $old ]]; then
  "$old/solid-area-report" "$sel" | cmp - <("$bin/solid-area-report" "$sel")
  echo "outputs as before"
fi
: >"$work/report_ms"; : >"$work/wc_ms"; : >"$work/report_kb"; : >"$work/report_pf"
: >"$work/old_ms"; : >"$work/old_kb"; : >"$work/old_pf"
for _ in $(seq "$runs"); do
  read -r ms kb pf < <(cpu "$bin/solid-area-report" "$sel")
  echo "$ms" >>"$work/report_ms"; echo "$kb" >>"$work/report_kb"; echo "$pf" >>"$work/report_pf"
  read -r ms _ < <(cpu wc -l "$sel")
  echo "$ms" >>"$work/wc_ms"
  if [[ -n $old ]]; then
    read -r ms kb pf < <(cpu "$old/solid-area-report" "$sel")
    echo "$ms" >>"$work/old_ms"; echo "$kb" >>"$work/old_kb"; echo "$pf" >>"$work/old_pf"
  fi
done
report=$(median <"$work/report_ms"); wc=$(median <"$work/wc_ms"); kb=$(median <"$work/report_kb")
[[ $wc -gt 0 ]] || wc=1
size=$(stat -L -c %s "$sel")
echo "report ${report} ms CPU, wc -l ${wc} ms: ratio $(awk "BEGIN { printf \"%.1f\", $report / $wc }")"
if [[ -n $old ]]; then
  before=$(median <"$work/old_ms")
  echo "before ${before} ms CPU: ratio $(awk "BEGIN { printf \"%.1f\", $before / $wc }")"
fi
echo "report peak memory $((kb / 1024)) MiB, file $((size / 1048576)) MiB: ratio $(awk "BEGIN { printf \"%.2f\", $kb * 1024 / $size }"), $(median <"$work/report_pf") page faults"
if [[ -n $old ]]; then
  kb=$(median <"$work/old_kb")
  echo "before: peak memory $((kb / 1024)) MiB: ratio $(awk "BEGIN { printf \"%.2f\", $kb * 1024 / $size }"), $(median <"$work/old_pf") page faults"
fi
if [[ -x $bin/bench_field_numbers ]]; then
  "$bin/bench_field_numbers" "$sel"
fi

echo "== 2. 20 000 half-elliptical solids, 999999 against 8 divisions"
"$bin/solid-area-report" --divisions 8 "$half" >"$work/half_8.txt"
"$bin/solid-area-report" --divisions 999999 "$half" >"$work/half_999999.txt"
if [[ -n $old ]]; then
  "$old/solid-area-report" --divisions 999999 "$half" | cmp - "$work/half_999999.txt"
  "$old/solid-area-report" --divisions 8 "$half" | cmp - "$work/half_8.txt"
  echo "outputs as before"
fi
if command -v valgrind >/dev/null; then
  ir() {
    valgrind --tool=callgrind --callgrind-out-file=/dev/null "$@" 2>&1 >/dev/null |
      sed -n 's/.*Collected : //p'
  }
  many=$(ir "$bin/solid-area-report" --divisions 999999 "$half")
  few=$(ir "$bin/solid-area-report" --divisions 8 "$half")
  echo "instructions $many against $few: ratio $(awk "BEGIN { printf \"%.2f\", $many / $few }")"
else
  : >"$work/many_ms"; : >"$work/few_ms"
  for _ in $(seq "$runs"); do
    cpu "$bin/solid-area-report" --divisions 999999 "$half" | cut -d' ' -f1 >>"$work/many_ms"
    cpu "$bin/solid-area-report" --divisions 8 "$half" | cut -d' ' -f1 >>"$work/few_ms"
  done
  many=$(median <"$work/many_ms"); few=$(median <"$work/few_ms")
  echo "CPU $many ms against $few ms: ratio $(awk "BEGIN { printf \"%.2f\", $many / ($few > 0 ? $few : 1) }")"
fi

echo "== 3. solid-area-draw --labels against the report, 100 000 entities"
if [[ -n $old ]]; then
  cp "$sel100k" "$work/labels.txt"; "$bin/solid-area-draw" --labels "$work/labels.txt"
  cp "$sel100k" "$work/labels_old.txt"; "$old/solid-area-draw" --labels "$work/labels_old.txt"
  cmp "$work/labels_old.txt" "$work/labels.txt"
  echo "outputs as before"
fi
: >"$work/labels_ms"; : >"$work/report100k_ms"; : >"$work/labels_old_ms"
for _ in $(seq "$runs"); do
  cp "$sel100k" "$work/labels.txt"
  cpu "$bin/solid-area-draw" --labels "$work/labels.txt" | cut -d' ' -f1 >>"$work/labels_ms"
  cpu "$bin/solid-area-report" "$sel100k" | cut -d' ' -f1 >>"$work/report100k_ms"
  if [[ -n $old ]]; then
    cp "$sel100k" "$work/labels.txt"
    cpu "$old/solid-area-draw" --labels "$work/labels.txt" | cut -d' ' -f1 >>"$work/labels_old_ms"
  fi
done
labels=$(median <"$work/labels_ms"); rep=$(median <"$work/report100k_ms")
echo "labels $labels ms CPU, report $rep ms: ratio $(awk "BEGIN { printf \"%.2f\", $labels / $rep }")"
if [[ -n $old ]]; then
  before=$(median <"$work/labels_old_ms")
  echo "before: labels $before ms CPU: ratio $(awk "BEGIN { printf \"%.2f\", $before / $rep }")"
fi

echo "== 4. the window against the report, the million at 3600 divisions"
if [[ -x $bin/bench_window_run ]] && command -v Xvfb >/dev/null; then
  "$here/window_run.sh" "$build" 3 3600 "$sel" | grep -E 'window|report|ratio'
else
  echo "skipped: bench_window_run or Xvfb missing"
fi
