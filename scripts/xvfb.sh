# shellcheck shell=bash
# Sourced by the scripts that need a private X server.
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
