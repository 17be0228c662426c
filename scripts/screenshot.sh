#!/usr/bin/env bash
# Makes the README's picture of the main window, docs/screenshot-main.png, from the program as
# built: a private X server (Xvfb), the program on it, a few label lines typed in, and a picture of
# the window. Next to it go the program icon's 16 and 48 pixel renders from the same build
# (tabrino-icon-16.png, tabrino-icon-48.png), the sizes of a menu and of a launcher.
#
#   scripts/screenshot.sh [BUILD_DIR] [OUTPUT]      (defaults: build/, docs/screenshot-main.png)
#
# Needs the Debian packages xvfb, xdotool and imagemagick (for `import`); the ones missing are
# installed with apt-get (as root, or through sudo). The program must be built already.
set -euo pipefail
# shellcheck source=scripts/script-lib.sh
source "$(dirname "$0")/script-lib.sh"

top=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$top/build}
output=${2:-$top/docs/screenshot-main.png}
program="$build/tabrino"

# The label shown in the picture, line by line (8 at most; empty lines stay empty).
label_lines=(
    "Tabrino 1.0"
    "Installation Disk 1 of 2"
    ""
    "Programs and Fonts"
    "Label printer for"
    "3 1/2 inch diskettes"
    ""
    "December 2026"
)

fail() {
    echo "screenshot: $*" >&2
    exit 1
}

install_missing() {
    local pkg missing=()
    for pkg in xvfb xdotool imagemagick; do
        dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q ' installed$' || missing+=("$pkg")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    local sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    echo "screenshot: installing ${missing[*]}"
    "${sudo[@]}" apt-get update
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
}

start_work screenshot

# The id of the visible window whose whole name is $1, waiting up to $2 seconds; empty if none.
find_window() {
    timeout "$2" xdotool search --sync --onlyvisible --name "^$1\$" 2>/dev/null | head -n1 || true
}

start_program() {
    mkdir -m 700 "$work/home" "$work/runtime"
    HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime" QT_QPA_PLATFORM=xcb LANG=C.UTF-8 LANGUAGE= \
        "$program" >"$work/tabrino.log" 2>&1 &
    pids+=($!)
}

press_on() {
    xdotool windowfocus --sync "$1" key --clearmodifiers "${@:2}"
}

# The program opens with its About window, whose OK button (Enter) leads to the main window;
# a build that starts straight into the main window is handled too.
reach_main_window() {
    local main about
    main=$(find_window Tabrino 2)
    if [ -z "$main" ]; then
        about=$(find_window About 5)
        if [ -n "$about" ]; then
            press_on "$about" Return
        else
            # A frameless first window may carry no name: Enter goes to whatever has the focus.
            xdotool key Return
        fi
        main=$(find_window Tabrino 10)
    fi
    if [ -z "$main" ]; then
        cat "$work/tabrino.log" >&2
        fail "the main window \"Tabrino\" did not appear"
    fi
    main_window=$main
}

fill_in_label() {
    local i
    xdotool windowfocus --sync "$main_window"
    for i in "${!label_lines[@]}"; do
        if [ -n "${label_lines[$i]}" ]; then
            xdotool type --delay 20 --window "$main_window" -- "${label_lines[$i]}"
        fi
        # Tab leads from one label line to the next.
        if [ "$i" -lt $((${#label_lines[@]} - 1)) ]; then
            press_on "$main_window" Tab
        fi
    done
    # Back to line 1, so the picture shows the selection where the program starts it.
    for i in $(seq $((${#label_lines[@]} - 1))); do
        press_on "$main_window" shift+Tab
    done
    # Entering a line by Tab selects its text; End leaves the caret behind it instead.
    press_on "$main_window" End
    # The caret blinks in half-second phases from the last key: this is the middle of the first
    # phase in which it is off, so the picture comes out the same from run to run.
    sleep 0.75
}

[ -x "$program" ] || fail "no program at $program: build first (scripts/setup.sh or cmake --build)"
install_missing
start_xvfb "$work"
export DISPLAY="$display"
start_program
reach_main_window
fill_in_label
mkdir -p "$(dirname "$output")"
# -strip leaves out time stamps, so an unchanged window gives an unchanged file.
import -window "$main_window" -strip "png:$output.tmp"
mv "$output.tmp" "$output"
echo "screenshot: wrote $output ($(identify -format '%wx%h' "$output"))"

# The icons exactly as the build rendered them for the program and the package.
for side in 16 48; do
    icon="$build/artwork/tabrino-icon-$side.png"
    [ -f "$icon" ] || fail "no icon render at $icon: build first"
    cp "$icon" "$(dirname "$output")/tabrino-icon-$side.png"
    echo "screenshot: wrote $(dirname "$output")/tabrino-icon-$side.png"
done
