#!/usr/bin/env bash
# Builds Tabrino's Debian package from debian/ with dpkg-buildpackage and proves it on this
# machine: the build needs nothing beyond its Build-Depends and `debian/rules clean` leaves the
# tree as it was; lintian (pedantic) reports no error and no warning; the menu entry, metainfo and
# manual page it ships pass their validators; it installs with apt-get; the installed program is
# hardened, starts, shows its first window (in English, and in German on a German desktop), passes
# the package's own test (debian/tests) and ends on SIGTERM; purging it leaves none of its files.
#
#   scripts/check-package.sh
#
# The package is built from a copy of the tree as git sees it (tracked files and new ones, nothing
# ignored), so the build folders of the tests stay out of it and dpkg-buildpackage's results land
# in a temporary folder rather than beside the clone. Run as root on a machine (CI) where
# installing and purging the package `tabrino` is fine. Needs the packages listed in
# scripts/debian-packages.txt (dpkg-dev, debhelper, devscripts, lintian, desktop-file-utils,
# appstream, man-db, xvfb, xdotool, ...).
set -euo pipefail
# shellcheck source=scripts/script-lib.sh
source "$(dirname "$0")/script-lib.sh"

top=$(cd "$(dirname "$0")/.." && pwd)
if [ $# -ne 0 ]; then
    echo "usage: $0   (it builds the package from the tree itself)" >&2
    exit 2
fi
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
    for tool in git dpkg-buildpackage dpkg-checkbuilddeps dpkg-parsechangelog dh dpkg-deb apt-get \
        lintian hardening-check desktop-file-validate appstreamcli man groff timeout Xvfb xdotool; do
        command -v "$tool" >/dev/null || missing+=("$tool")
    done
    [ ${#missing[@]} -eq 0 ] || fail "missing tools: ${missing[*]} (install scripts/debian-packages.txt)"
    [ "$(id -u)" -eq 0 ] || fail "must run as root: it installs and purges the package"
}

# copy_tree DEST: the files git knows in the tree or would add (nothing it ignores), into DEST.
copy_tree() {
    local dest=$1
    mkdir -p "$dest"
    # A file deleted in the work tree but not yet in git's index is left out, as in a commit.
    (cd "$top" && git ls-files -z --cached --others --exclude-standard --deduplicate |
        while IFS= read -r -d '' file; do
            if [ -e "$file" ] || [ -L "$file" ]; then printf '%s\0' "$file"; fi
        done | xargs -0 -r cp --parents -d -t "$dest") || fail "cannot copy the tree to $dest"
}

# tree_list DIR: every file and folder under DIR, one a line, sorted.
tree_list() {
    (cd "$1" && find . -mindepth 1 | LC_ALL=C sort)
}

build_package() {
    local version source
    version=$(dpkg-parsechangelog -l "$top/debian/changelog" -S Version) ||
        fail "cannot read the version from debian/changelog"
    source="$work/src/tabrino-${version%-*}"
    step "copying the tree to $source"
    copy_tree "$source"
    tree_list "$source" >"$work/tree-before"

    step "checking the Build-Depends"
    (cd "$source" && dpkg-checkbuilddeps) || fail "Build-Depends are not installed (or not complete)"

    step "dpkg-buildpackage -us -uc -b"
    # In parallel unless the caller says otherwise.
    (cd "$source" && DEB_BUILD_OPTIONS=${DEB_BUILD_OPTIONS:-parallel=$(nproc)} \
        dpkg-buildpackage -us -uc -b) || fail "dpkg-buildpackage could not build the package"
    changes=$(find "$work/src" -maxdepth 1 -name 'tabrino_*.changes' | head -n1)
    [ -n "$changes" ] || fail "dpkg-buildpackage left no .changes file"
    local debs=("$work"/src/tabrino_*.deb)
    if [ ! -f "${debs[0]}" ] || [ ${#debs[@]} -ne 1 ]; then
        fail "dpkg-buildpackage made no single tabrino_*.deb"
    fi
    deb=${debs[0]}
    echo "package: $deb"
    dpkg-deb --info "$deb"

    step "debian/rules clean leaves the tree as it was"
    (cd "$source" && debian/rules clean) || fail "debian/rules clean failed"
    tree_list "$source" >"$work/tree-after"
    if ! diff -u "$work/tree-before" "$work/tree-after"; then
        fail "debian/rules clean leaves the tree different from before the build"
    fi

    # A native source package: the tree is the source, no orig tarball to make beforehand.
    step "dpkg-buildpackage -S -us -uc"
    (cd "$source" && dpkg-buildpackage -S -us -uc) ||
        fail "dpkg-buildpackage could not build the source package"
    [ -f "$work/src/tabrino_${version}.dsc" ] && [ -f "$work/src/tabrino_${version}.tar.xz" ] ||
        fail "dpkg-buildpackage -S made no tabrino_${version}.dsc and .tar.xz"
    source_changes="$work/src/tabrino_${version}_source.changes"
    # It leaves debian/files, the list of what it made, as every dpkg-buildpackage does.
    (cd "$source" && debian/rules clean) || fail "debian/rules clean failed"
    tree_list "$source" >"$work/tree-after-source"
    if ! diff -u "$work/tree-before" "$work/tree-after-source"; then
        fail "dpkg-buildpackage -S and debian/rules clean leave the tree different from before"
    fi
    # The package's own test, run below on the installed program.
    autopkgtest_script="$source/debian/tests/installed-program"
}

# The sizes of the hicolor icons the package ships, besides the scalable one.
icon_sizes=(16 22 24 32 48 64 128 256)

run_lintian() {
    step "lintian --pedantic"
    # Every tag is shown, info and pedantic ones too; errors and warnings fail the check.
    lintian --pedantic --display-info --fail-on error,warning "$changes" "$source_changes" ||
        fail "lintian reports errors or warnings for $changes or $source_changes"
}

check_contents() {
    step "checking what the package ships"
    local root="$work/contents" f side
    dpkg-deb -x "$deb" "$root" || fail "dpkg-deb cannot unpack $deb"
    for f in usr/bin/tabrino usr/share/applications/tabrino.desktop \
        usr/share/metainfo/io.github.tabrino.Tabrino.metainfo.xml \
        usr/share/icons/hicolor/scalable/apps/tabrino.svg \
        usr/share/man/man1/tabrino.1.gz usr/share/doc/tabrino/copyright \
        usr/share/doc/tabrino/changelog.gz usr/share/doc/tabrino/NEWS.gz; do
        [ -f "$root/$f" ] || fail "the package lacks /$f"
    done
    [ "$(dpkg-deb -f "$deb" Package)" = tabrino ] || fail "the package is not named tabrino"
    dpkg-deb -f "$deb" Depends | grep -q 'libqt6widgets6' ||
        fail "Depends does not name the Qt libraries (dpkg-shlibdeps did not run?)"
    dpkg-deb -f "$deb" Recommends | grep -q 'gucharmap' || fail "Recommends lacks a character map"
    # Without Qt's Wayland platform plugin a Wayland-only session cannot show the window at all.
    dpkg-deb -f "$deb" Recommends | grep -qw 'qt6-wayland' || fail "Recommends lacks qt6-wayland"
    local multiarch
    multiarch=$(dpkg-architecture -qDEB_HOST_MULTIARCH)
    [ -f "$root/usr/lib/$multiarch/tabrino/libtabrino-print.so" ] ||
        fail "the package lacks the print module /usr/lib/$multiarch/tabrino/libtabrino-print.so"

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

check_hardening() {
    step "hardening-check on the installed program and print module"
    bash "$top/scripts/check-hardening.sh" /usr/bin/tabrino \
        "/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/tabrino/libtabrino-print.so" ||
        fail "the installed program is not hardened"
}

check_package_test() {
    step "the package's own test: debian/tests/installed-program"
    (cd "$work" && "${run_env[@]}" "$autopkgtest_script") || fail "debian/tests/installed-program failed"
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
check_hardening
check_offscreen_start
check_first_window 'About|Tabrino' LANG=C.UTF-8 LANGUAGE=
# The translation is inside the program: on a German desktop the About window is "Info".
check_first_window 'Info' LANG=de_DE.UTF-8 LANGUAGE=de
check_package_test
installed=0
purge_package
step "the package is sound"
