#!/usr/bin/env bash
# Tabrino's benchmarks against bare floors built beside them, medians of several runs:
#   start-up to the first painted About window and main window (offscreen and under Xvfb),
#   peak memory at those points, and the time to hand printed copies to a print scheduler.
# Usage: bench/run.sh [BUILD_DIR]   (a RelWithDebInfo build, as scripts/setup.sh makes)
# Prints a Markdown table; RUNS=N sets the number of runs (default 11).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$top/build}
runs=${RUNS:-11}
bin=$build/bench

median() { sort -g | awk '{v[NR]=$1} END {if (NR%2) print v[(NR+1)/2]; else print (v[NR/2]+v[NR/2+1])/2}'; }
field() { sed -n "s/.*$1=\([-0-9.]*\).*/\1/p"; }

# Runs a probe RUNS times; prints the median of each named field, one "name value" a line.
measure() {
    local probe=$1
    shift
    local out
    out=$(mktemp)
    for _ in $(seq "$runs"); do
        (export TABRINO_BENCH_T0=$EPOCHREALTIME; exec "$bin/$probe") 2>/dev/null >>"$out"
    done
    for name in "$@"; do
        echo "$name $(field "$name" <"$out" | median)"
    done
    rm -f "$out"
}

ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (b > 0) printf "%.2f", a / b; else print "-" }'; }

startup_rows() {
    local platform=$1
    local t f
    t=$(measure bench_startup_tabrino about_ms about_rss_kb main_ms main_rss_kb)
    f=$(measure bench_startup_floor window_ms window_rss_kb)
    local about_ms about_kb main_ms main_kb floor_ms floor_kb
    about_ms=$(awk '$1=="about_ms"{print $2}' <<<"$t")
    about_kb=$(awk '$1=="about_rss_kb"{print $2}' <<<"$t")
    main_ms=$(awk '$1=="main_ms"{print $2}' <<<"$t")
    main_kb=$(awk '$1=="main_rss_kb"{print $2}' <<<"$t")
    floor_ms=$(awk '$1=="window_ms"{print $2}' <<<"$f")
    floor_kb=$(awk '$1=="window_rss_kb"{print $2}' <<<"$f")
    echo "| start-up to About window, $platform | $about_ms ms | $floor_ms ms | $(ratio "$about_ms" "$floor_ms") |"
    echo "| start-up to main window after OK, $platform | $main_ms ms | $floor_ms ms | $(ratio "$main_ms" "$floor_ms") |"
    echo "| peak RSS at About window, $platform | $about_kb kB | $floor_kb kB | $(ratio "$about_kb" "$floor_kb") |"
    echo "| peak RSS at main window, $platform | $main_kb kB | $floor_kb kB | $(ratio "$main_kb" "$floor_kb") |"
}

echo "| measure ($runs runs, median) | Tabrino | floor | ratio |"
echo "|---|---|---|---|"
QT_QPA_PLATFORM=offscreen startup_rows offscreen

if command -v Xvfb >/dev/null; then
    xdir=$(mktemp -d)
    pids=()
    fail() { echo "bench: $*" >&2; exit 1; }
    # shellcheck source=scripts/script-lib.sh
    source "$top/scripts/script-lib.sh"
    start_xvfb "$xdir"
    export DISPLAY=$display
    QT_QPA_PLATFORM=xcb startup_rows Xvfb
    kill "${pids[@]}"
    rm -rf "$xdir"
fi

if [ -x "$bin/bench_print" ]; then
    QT_QPA_PLATFORM=offscreen "$bin/bench_print" "$runs"
fi
