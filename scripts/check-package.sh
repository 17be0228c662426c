#!/usr/bin/env bash
# Builds Tabrino's Debian package and proves it on this machine: lintian (pedantic) reports no
# error and no warning; the menu entry, metainfo and manual page it ships pass their validators;
# it installs with apt-get; the installed program starts, shows its first window (in English, and
# in German on a German desktop) and ends on SIGTERM; purging it leaves none of its files behind.
#
#   scripts/check-package.sh [BUILD_DIR]     (default: build/, already configured and built)
#
# Run as root on a machine (CI) where installing and purging the package `tabrino` is fine.
# Needs the packages listed in scripts/debian-packages.txt (dpkg-dev, lintian, desktop-file-utils,
# appstream, man-db, xvfb, xdotool, ...).
set -euo pipefail
# shellcheck source=scripts/script-lib.sh
source "$(dirname "$0")/script-lib.sh"

top=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$top/build}" 2>/dev/null && pwd) || {
    echo "check-package: no build folder ${1:-$top/build}; configure and build first" >&2
    exit 1
}
export DEBIAN_FRONTEND=noninteractive

start_work check-package

step() { printf '\n== check-package: %s\n' "$*"; }
fail() {
    printf 'check-package: FAILED: %s\n' "$*" >&2
    exit 1
}

# A private home and runtime folder, so the runs below leave nothing in root's home.
mkdir -m 700 "$work/home" "$work/runtime"
run_env=(env HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime")

require_tools() {
    local tool missing=()
    for tool in cpack dpkg-deb dpkg-shlibdeps apt-get lintian desktop-file-validate appstreamcli man \
        groff timeout Xvfb xdotool; do
        command -v "$tool" >/dev/null || missing+=("$tool")
    done
    [ ${#missing[@]} -eq 0 ] || fail "missing tools: ${missing[*]} (install scripts/debian-packages.txt)"
    [ "$(id -u)" -eq 0 ] || fail "must run as root: it installs and purges the package"
}

build_package() {
    step "building the package in $build"
    [ -f "$build/CMakeCache.txt" ] || fail "$build is not a configured build folder"
    cmake --build "$build" || fail "the build failed"
    rm -f "$build"/tabrino_*.deb
    (cd "$build" && cpack -G DEB) || fail "cpack could not make the package"
    local debs=("$build"/tabrino_*.deb)
    if [ ! -f "${debs[0]}" ] || [ ${#debs[@]} -ne 1 ]; then
        fail "cpack made no single tabrino_*.deb"
    fi
    deb=${debs[0]}
    echo "package: $deb"
    dpkg-deb --info "$deb"
}

# The sizes of the hicolor icons the package ships, besides the scalable one.
icon_sizes=(16 22 24 32 48 64 128 256)

run_lintian() {
    step "lintian --pedantic"
    # Every tag is shown, info and pedantic ones too; errors and warnings fail the check.
    lintian --pedantic --display-info --fail-on error,warning "$deb" ||
        fail "lintian reports errors or warnings for $deb"
}

check_contents() {
    step "checking what the package ships"
    local root="$work/contents" f side
    dpkg-deb -x "$deb" "$root" || fail "dpkg-deb cannot unpack $deb"
    for f in usr/bin/tabrino usr/share/applications/tabrino.desktop \
        usr/share/metainfo/io.github.tabrino.Tabrino.metainfo.xml \
        usr/share/icons/hicolor/scalable/apps/tabrino.svg \
        usr/share/man/man1/tabrino.1.gz usr/share/doc/tabrino/copyright \
        usr/share/doc/tabrino/changelog.Debian.gz usr/share/doc/tabrino/NEWS.gz; do
        [ -f "$root/$f" ] || fail "the package lacks /$f"
    done
    [ "$(dpkg-deb -f "$deb" Package)" = tabrino ] || fail "the package is not named tabrino"
    dpkg-deb -f "$deb" Depends | grep -q 'libqt6widgets6' ||
        fail "Depends does not name the Qt libraries (dpkg-shlibdeps did not run?)"
    dpkg-deb -f "$deb" Recommends | grep -q 'gucharmap' || fail "Recommends lacks a character map"

    # PNG header: width and height are the big-endian 32-bit words at bytes 16 and 20.
    local icon size expected
    for side in "${icon_sizes[@]}"; do
        icon="$root/usr/share/icons/hicolor/${side}x${side}/apps/tabrino.png"
        [ -f "$icon" ] || fail "the package lacks the hicolor ${side}x${side} icon"
        size=$(od -An -tu1 -j16 -N8 "$icon" | xargs)
        expected="0 0 $((side / 256)) $((side % 256)) 0 0 $((side / 256)) $((side % 256))"
        [ "$size" = "$expected" ] || fail "the hicolor ${side}x${side} icon has another size ($size)"
    done

    step "validating the menu entry"
    desktop-file-validate "$root/usr/share/applications/tabrino.desktop" ||
        fail "desktop-file-validate rejects tabrino.desktop"

    step "validating the metainfo file"
    # It names no web address, so the validator has nothing to fetch.
    appstreamcli validate "$root/usr/share/metainfo/io.github.tabrino.Tabrino.metainfo.xml" ||
        fail "appstreamcli rejects the metainfo file"
    # The tree as installed: the metainfo file together with the menu entry it launches.
    appstreamcli validate-tree "$root" || fail "appstreamcli rejects the installed tree"

    step "checking the manual page"
    local warnings="$work/man-warnings"
    LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$root/usr/share/man/man1/tabrino.1.gz" \
        >/dev/null 2>"$warnings" || fail "man cannot format tabrino.1"
    zcat "$root/usr/share/man/man1/tabrino.1.gz" | groff -ww -man -z 2>>"$warnings" ||
        fail "groff cannot format tabrino.1"
    if [ -s "$warnings" ]; then
        cat "$warnings" >&2
        fail "the manual page formats with warnings"
    fi
}

install_package() {
    step "installing the package with apt-get"
    if dpkg-query -W -f='${Status}' tabrino 2>/dev/null | grep -q ' installed$'; then
        fail "tabrino is installed already; this check installs and purges it, so remove it first"
    fi
    # The recommended character map is left out: the check is about this package's own files.
    (cd "$(dirname "$deb")" && apt-get install -y --no-install-recommends "./$(basename "$deb")") ||
        fail "apt-get cannot install $deb"
    [ -x /usr/bin/tabrino ] || fail "/usr/bin/tabrino is missing after the install"
    dpkg-query -L tabrino >"$work/installed-list" || fail "dpkg knows no files of tabrino"
    # Folder or not, as it stands now: folders may stay after the purge when others use them.
    local path
    while IFS= read -r path; do
        [ -n "$path" ] || continue
        if [ -d "$path" ] && [ ! -L "$path" ]; then
            printf 'd %s\n' "$path"
        else
            printf 'f %s\n' "$path"
        fi
    done <"$work/installed-list" >"$work/installed-kinds"
    echo "installed $(grep -c '^f ' "$work/installed-kinds") files"
}

# The program must still be running when it is told to end after `seconds`, then end on SIGTERM:
# timeout reports 124 for that; a crash or an early exit gives the program's own status, and a
# program that ignores SIGTERM is killed 5 s later (137).
check_stays_up() {
    local seconds=$1
    shift
    local status=0
    timeout -k 5 "$seconds" "$@" || status=$?
    case $status in
        124) return 0 ;;
        137) fail "tabrino did not end on SIGTERM" ;;
        0) fail "tabrino ended by itself within $seconds s" ;;
        *) fail "tabrino ended within $seconds s with status $status (crash?)" ;;
    esac
}

check_offscreen_start() {
    step "starting /usr/bin/tabrino under QT_QPA_PLATFORM=offscreen for 3 s"
    check_stays_up 3 "${run_env[@]}" QT_QPA_PLATFORM=offscreen /usr/bin/tabrino
    echo "still running after 3 s, ended on SIGTERM"
}

# check_first_window NAMES [VAR=VALUE...]: the installed program, started with the given
# environment, shows a window whose whole name matches the extended regular expression NAMES.
check_first_window() {
    local names=$1
    shift
    step "checking that the installed program shows its first window (Xvfb, $*)"
    [ -n "${display:-}" ] || start_xvfb "$work"
    "${run_env[@]}" "$@" DISPLAY="$display" QT_QPA_PLATFORM=xcb /usr/bin/tabrino \
        >"$work/tabrino.log" 2>&1 &
    local program=$!
    pids+=("$program")
    local window
    window=$(DISPLAY="$display" timeout 15 xdotool search --sync --onlyvisible --name "^($names)\$" |
        head -n1) || true
    if [ -z "$window" ]; then
        cat "$work/tabrino.log" >&2
        fail "no window named $names appeared within 15 s"
    fi
    echo "window shown: \"$(DISPLAY="$display" xdotool getwindowname "$window")\""
    kill -0 "$program" 2>/dev/null || fail "tabrino ended after showing its window"
    kill -TERM "$program"
    local status=0
    wait "$program" || status=$?
    # 143 = ended by SIGTERM.
    [ "$status" -eq 143 ] || [ "$status" -eq 0 ] || fail "tabrino ended on SIGTERM with status $status"
}

purge_package() {
    step "purging the package"
    apt-get purge -y tabrino || fail "apt-get cannot purge tabrino"
    if dpkg-query -W -f='${Status}' tabrino 2>/dev/null | grep -q ' installed$'; then
        fail "dpkg still lists tabrino after the purge"
    fi
    [ ! -e /usr/bin/tabrino ] || fail "/usr/bin/tabrino is still there after the purge"
    local kind path left=()
    while read -r kind path; do
        if [ "$kind" = f ]; then
            if [ -e "$path" ] || [ -L "$path" ]; then left+=("$path"); fi
        elif [ -d "$path" ] && [ -z "$(ls -A "$path")" ] && ! dpkg-query -S "$path" >/dev/null 2>&1; then
            # An empty folder that no other package owns should have gone with the package.
            left+=("$path/")
        fi
    done <"$work/installed-kinds"
    if [ ${#left[@]} -gt 0 ]; then
        printf '  left behind: %s\n' "${left[@]}" >&2
        fail "the purge left files behind"
    fi
    echo "nothing left behind"
}

require_tools
build_package
run_lintian
check_contents
install_package
installed=1
# From here on a failure must not leave the package installed.
trap 'status=$?; [ "${installed:-0}" = 1 ] && [ $status -ne 0 ] && apt-get purge -y tabrino >/dev/null 2>&1; cleanup' EXIT
check_offscreen_start
check_first_window 'About|Tabrino' LANG=C.UTF-8 LANGUAGE=
# The translation is inside the program: on a German desktop the About window is "Info".
check_first_window 'Info' LANG=de_DE.UTF-8 LANGUAGE=de
installed=0
purge_package
step "the package is sound"
