#!/usr/bin/env bash
# Tabrino's benchmarks against bare floors built beside them, medians of several runs, each run
# of Tabrino next to a run of its floor, in alternating order:
#   start-up to the About window and to the main window, each once its first paint has been
#   flushed and an X round trip has returned (offscreen and under Xvfb), peak memory at those
#   points, and the time from Return in the real Print dialog to the print scheduler's answer to
#   the last copy (under Xvfb when there is one), and under Xvfb the growth of resident memory
#   over 1,000 openings of the set-up and the Print dialog and over 1,000 uses of Set Fonts.
#   Under Xvfb also from outside the program: a real Return on the About window's OK to the main
#   window's first pixels, against a plain Qt program that builds the same widgets on Return;
#   and a real Return's way into a plain Qt dialog, the floor of the print rows' way in.
# Usage: bench/run.sh [BUILD_DIR]   (a RelWithDebInfo build, as scripts/setup.sh makes)
# Prints a Markdown table; RUNS=N sets the number of runs (default 11). Whatever it started (the
# X server, the print scheduler of the print bench) ends with it, however it ends.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$top/build}
runs=${RUNS:-11}
bin=$build/bench

fail() {
    echo "bench: $*" >&2
    exit 1
}
# shellcheck source=scripts/script-lib.sh
source "$top/scripts/script-lib.sh"
start_work bench

median() { sort -g | awk '{v[NR]=$1} END {if (NR%2) print v[(NR+1)/2]; else print (v[NR/2]+v[NR/2+1])/2}'; }
field() { sed -n "s/.*$1=\([-0-9.]*\).*/\1/p"; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (b > 0) printf "%.2f", a / b; else print "-" }'; }

probe() {
    (export TABRINO_BENCH_T0=$EPOCHREALTIME; exec "$bin/$1") 2>/dev/null
}

# Runs the Tabrino probe and the floor probe RUNS times, in turns, alternating which goes first;
# their lines go to $work/tabrino and $work/floor.
measure_in_turns() {
    : >"$work/tabrino"
    : >"$work/floor"
    local run
    for run in $(seq "$runs"); do
        if ((run % 2)); then
            probe bench_startup_tabrino >>"$work/tabrino"
            probe bench_startup_floor >>"$work/floor"
        else
            probe bench_startup_floor >>"$work/floor"
            probe bench_startup_tabrino >>"$work/tabrino"
        fi
    done
}

startup_rows() {
    local platform=$1
    measure_in_turns
    local point label ms kb floor_ms floor_kb
    for point in about main; do
        label="About window"
        [ "$point" = main ] && label="main window after OK"
        ms=$(field "${point}_ms" <"$work/tabrino" | median)
        kb=$(field "${point}_rss_kb" <"$work/tabrino" | median)
        floor_ms=$(field "${point}_ms" <"$work/floor" | median)
        floor_kb=$(field "${point}_rss_kb" <"$work/floor" | median)
        echo "| start-up to $label, $platform | $ms ms | $floor_ms ms | $(ratio "$ms" "$floor_ms") |"
        echo "| peak RSS at $label, $platform | $kb kB | $floor_kb kB | $(ratio "$kb" "$floor_kb") |"
    done
}

echo "| measure ($runs runs, median) | Tabrino | floor | ratio |"
echo "|---|---|---|---|"
QT_QPA_PLATFORM=offscreen startup_rows offscreen

if command -v Xvfb >/dev/null; then
    start_xvfb "$work"
    DISPLAY=$display QT_QPA_PLATFORM=xcb startup_rows Xvfb
fi

# OK on the About window as the user gives it, timed from outside the programs: a real Return
# (XTest) to the first pixels of the next window (the X server's damage reports), the real
# program against a plain Qt program that builds the same widgets on Return, in turns.
ok_rows() {
    : >"$work/ok_tabrino"
    : >"$work/ok_floor"
    local run
    for run in $(seq "$runs"); do
        if ((run % 2)); then
            "$bin/bench_ok_key" "$build/tabrino" >>"$work/ok_tabrino" 2>>"$work/ok.err"
            "$bin/bench_ok_key" "$bin/bench_ok_floor" >>"$work/ok_floor" 2>>"$work/ok.err"
        else
            "$bin/bench_ok_key" "$bin/bench_ok_floor" >>"$work/ok_floor" 2>>"$work/ok.err"
            "$bin/bench_ok_key" "$build/tabrino" >>"$work/ok_tabrino" 2>>"$work/ok.err"
        fi
    done
    local ms floor_ms kb floor_kb
    ms=$(field ok_ms <"$work/ok_tabrino" | median)
    floor_ms=$(field ok_ms <"$work/ok_floor" | median)
    kb=$(field hwm_kb <"$work/ok_tabrino" | median)
    floor_kb=$(field hwm_kb <"$work/ok_floor" | median)
    echo "| OK on the About window, Return as a key through the X server to the main window's" \
        "first pixels on the screen, Xvfb | $ms ms | $floor_ms ms | $(ratio "$ms" "$floor_ms") |"
    echo "| peak RSS once the main window has painted after that OK, Xvfb | $kb kB" \
        "| $floor_kb kB | $(ratio "$kb" "$floor_kb") |"
}

if [ -n "${display:-}" ] && [ -x "$bin/bench_ok_key" ]; then
    DISPLAY=$display QT_QPA_PLATFORM=xcb ok_rows || {
        cat "$work/ok.err" >&2
        fail "the OK bench failed"
    }
fi

if [ -x "$bin/bench_print" ]; then
    # In the background so that the exit trap can end it (and with it its scheduler).
    # Under Xvfb when there is one: the real Print dialog is shown, and taken down, on a screen.
    if [ -n "${display:-}" ]; then
        DISPLAY=$display QT_QPA_PLATFORM=xcb "$bin/bench_print" "$runs" 2>"$work/print.err" &
    else
        QT_QPA_PLATFORM=offscreen "$bin/bench_print" "$runs" 2>"$work/print.err" &
    fi
    pids+=($!)
    wait "${pids[-1]}" || { cat "$work/print.err" >&2; fail "the print bench failed"; }
    grep -v -e propagateSizeHints -e XDG_RUNTIME_DIR "$work/print.err" >&2 || true
fi

if [ -x "$bin/bench_key_floor" ] && [ -n "${display:-}" ]; then
    # What Return's way into any Qt program takes, beside the print rows' own way in (their
    # error output): the X server's and Qt's part of the time before the first request.
    DISPLAY=$display QT_QPA_PLATFORM=xcb "$bin/bench_key_floor" "$runs" 2>"$work/key.err" || {
        cat "$work/key.err" >&2
        fail "the key floor failed"
    }
fi

if [ -x "$bin/bench_dialogs" ] && [ -n "${display:-}" ]; then
    # Only on a real X server: the icons and pixmaps that a dialog may leave behind are made on
    # the way to the screen. In the background so that the exit trap can end it.
    DISPLAY=$display QT_QPA_PLATFORM=xcb "$bin/bench_dialogs" 2>"$work/dialogs.err" &
    pids+=($!)
    wait "${pids[-1]}" || { cat "$work/dialogs.err" >&2; fail "the dialogs bench failed"; }
fi

if [ -x "$bin/bench_set_fonts" ] && [ -n "${display:-}" ]; then
    # The real main window's Set Fonts and the real font dialog, on a real X server.
    DISPLAY=$display QT_QPA_PLATFORM=xcb "$bin/bench_set_fonts" 2>"$work/fonts.err" &
    pids+=($!)
    wait "${pids[-1]}" || { cat "$work/fonts.err" >&2; fail "the Set Fonts bench failed"; }
fi
