# shellcheck shell=bash
# Sourced by the project's scripts: a private working folder, background processes that end with
# the script, a private X server, and the set-up shared by the sanitizer and fuzz builds.

# start_work NAME: a new temporary folder in `work` and an empty list `pids` of background
# processes; when the script exits, `cleanup` ends those processes and removes the folder.
start_work() {
    work=$(mktemp -d "/tmp/tabrino-$1.XXXXXX")
    pids=()
    trap cleanup EXIT
}

cleanup() {
    local pid
    for pid in "${pids[@]}"; do
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    rm -rf "$work"
}

# start_xvfb WORKDIR: starts Xvfb on a free display (it picks one and writes its number), adds its
# process to the array `pids` and sets `display` to ":N". Calls `fail` when it does not start.
start_xvfb() {
    local dir=$1
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$dir/display" >"$dir/xvfb.log" 2>&1 &
    pids+=($!)
    for _ in $(seq 100); do
        [ -s "$dir/display" ] && break
        kill -0 "${pids[-1]}" 2>/dev/null || break
        sleep 0.1
    done
    [ -s "$dir/display" ] || {
        cat "$dir/xvfb.log" >&2
        fail "Xvfb did not start"
    }
    display=":$(head -n1 "$dir/display")"
}

# The two below need `top`, the source tree.

# cmake_build BUILD_DIR CMAKE_OPTION... [--target TARGET...]: configures BUILD_DIR (Ninja) with
# the options given and builds it, only the TARGETs when some are given, with $jobs jobs
# (TABRINO_JOBS, default: all processors).
cmake_build() {
    local dir=$1
    shift
    local options=() targets=()
    while [ $# -gt 0 ] && [ "$1" != --target ]; do
        options+=("$1")
        shift
    done
    [ $# -gt 0 ] && shift
    targets=("$@")
    jobs=${TABRINO_JOBS:-$(nproc)}
    # shellcheck disable=SC2154  # top: set by the sourcing script
    cmake -S "$top" -B "$dir" -G Ninja "${options[@]}"
    if [ ${#targets[@]} -eq 0 ]; then
        cmake --build "$dir" -j"$jobs"
    else
        cmake --build "$dir" -j"$jobs" --target "${targets[@]}"
    fi
}

# use_sanitizer_runtime [UBSAN_OPTION...]: what every run of sanitized code shares: readable
# stacks through llvm-symbolizer, the project's leak suppressions, and UBSan stopping at its
# first report (with any further options given).
use_sanitizer_runtime() {
    local symbolizer
    symbolizer=$(command -v llvm-symbolizer || command -v llvm-symbolizer-14 || true)
    if [ -n "$symbolizer" ]; then
        export ASAN_SYMBOLIZER_PATH=$symbolizer UBSAN_SYMBOLIZER_PATH=$symbolizer
    fi
    export LSAN_OPTIONS=suppressions=$top/scripts/sanitizer-suppressions.txt:print_suppressions=0
    local ubsan=halt_on_error=1:print_stacktrace=1:report_error_type=1 option
    for option in "$@"; do
        ubsan+=":$option"
    done
    export UBSAN_OPTIONS=$ubsan
}
