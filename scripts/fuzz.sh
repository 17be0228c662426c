#!/usr/bin/env bash
# Builds the libFuzzer targets in fuzz/ with clang (ASan + UBSan) in a build directory of their
# own and gives each a short bounded run on a copy of its seed corpus. A crash, a failed property,
# a leak, a time-out or running out of the memory limit in any target fails the script; the input
# that did it is kept under <build>/fuzz-artifacts/<name>/.
#   scripts/fuzz.sh [NAME...]        (default: every fuzz/fuzz_<NAME>.cpp)
# Environment: TABRINO_FUZZ_BUILD_DIR (default build-fuzz), TABRINO_FUZZ_SECONDS (default 20, per
# target), TABRINO_JOBS (default: all processors).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
# shellcheck source=scripts/script-lib.sh
source "$top/scripts/script-lib.sh"
build=${TABRINO_FUZZ_BUILD_DIR:-$top/build-fuzz}
seconds=${TABRINO_FUZZ_SECONDS:-20}

names=("$@")
if [ ${#names[@]} -eq 0 ]; then
    for source in "$top"/fuzz/fuzz_*.cpp; do
        stem=$(basename "$source" .cpp)
        names+=("${stem#fuzz_}")
    done
fi
targets=()
for name in "${names[@]}"; do targets+=("fuzz_$name"); done

cmake_build "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
    -DBUILD_TESTING=OFF -DTABRINO_FUZZ=ON --target "${targets[@]}"

export ASAN_OPTIONS=detect_leaks=1:detect_stack_use_after_return=1
# shellcheck disable=SC2119  # no further UBSan options
use_sanitizer_runtime
# Targets that drive widgets need no display.
export QT_QPA_PLATFORM=offscreen

# Runs left over when the script stops early end with it, with the working folder.
start_work fuzz

# All targets run side by side; each keeps its own log, shown when it has finished.
declare -A runs
for name in "${names[@]}"; do
    corpus=$work/corpus/$name
    artifacts=$build/fuzz-artifacts/$name
    rm -rf "$artifacts"
    mkdir -p "$corpus" "$artifacts"
    if [ -d "$top/fuzz/corpus/$name" ]; then
        cp -R "$top/fuzz/corpus/$name/." "$corpus/"
    fi
    "$build/fuzz/fuzz_$name" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
        -max_len=4096 -print_final_stats=1 -artifact_prefix="$artifacts/" "$corpus" \
        >"$work/$name.log" 2>&1 &
    runs[$name]=$!
    pids+=($!)
done

failed=()
for name in "${names[@]}"; do
    if wait "${runs[$name]}"; then
        echo "== fuzz_$name: no findings in ${seconds}s"
        grep -E '^stat::(number_of_executed_units|new_units_added)' "$work/$name.log" || true
    else
        echo "== fuzz_$name: FAILED"
        tail -n 60 "$work/$name.log"
        echo "reproduce: $build/fuzz/fuzz_$name $build/fuzz-artifacts/$name/<crash-file>"
        failed+=("$name")
    fi
done
if [ ${#failed[@]} -ne 0 ]; then
    echo "fuzz targets with findings: ${failed[*]}" >&2
    exit 1
fi
