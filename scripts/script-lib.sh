# shellcheck shell=bash
# Sourced by the project's scripts: a private working folder, background processes that end with
# the script, and a private X server.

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
