#!/usr/bin/env bash
# Set-up for a fresh Debian 12 machine.
#   scripts/setup.sh run    install what is missing, build, start Tabrino
#   scripts/setup.sh test   install what is missing, build, run every test
# Run it as yourself: the build and the program run as the user who typed the command, so the
# user's own default printer and home apply. Only the install of missing packages needs root: it
# goes through sudo, or runs as it is when the script is run as root (a machine without sudo, CI).
set -euo pipefail
mode=${1:-}
top=$(cd "$(dirname "$0")/.." && pwd)
build=${TABRINO_BUILD_DIR:-$top/build}

# Under sudo the build would belong to root and the program would run as root, with root's
# printer settings and home (cups-pdf would write into /root/PDF): refused, since the script asks
# for sudo itself where it needs it. A root login (no SUDO_USER, or sudo from root) is used as it is.
refuse_sudo() {
    if [ "$(id -u)" -eq 0 ] && [ -n "${SUDO_USER:-}" ] && [ "$SUDO_USER" != root ]; then
        echo "setup.sh: run it as $SUDO_USER, without sudo: bash scripts/setup.sh $mode (it asks for sudo itself, only to install packages)" >&2
        exit 1
    fi
}

install_packages() {
    local wanted missing=()
    mapfile -t wanted < <(grep -vE '^\s*(#|$)' "$top/scripts/debian-packages.txt")
    for p in "${wanted[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    local sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        if ! command -v sudo >/dev/null; then
            echo "setup.sh: Debian packages are missing and sudo is not installed: as root, run  apt-get install ${missing[*]}  and then this again" >&2
            exit 1
        fi
        sudo=(sudo)
    fi
    "${sudo[@]}" apt-get update
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

build_tabrino() {
    # A build folder made by an earlier run through sudo belongs to root; the build would stop
    # midway on a file it cannot write.
    if [ "$(id -u)" -ne 0 ] && [ -d "$build" ] &&
        [ -n "$(find "$build" ! -user "$(id -u)" -print -quit 2>/dev/null)" ]; then
        echo "setup.sh: $build holds files of another user (an earlier run through sudo?): remove it as root (rm -rf $build) and run this again" >&2
        exit 1
    fi
    # Under CI a warning fails the build: the tree is kept free of them.
    local werror=OFF
    [ "${CI:-}" = true ] && werror=ON
    cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DCMAKE_COMPILE_WARNING_AS_ERROR=$werror
    cmake --build "$build" -j"$(nproc)"
}

case "$mode" in
    run)
        refuse_sudo
        install_packages
        build_tabrino
        exec "$build/tabrino"
        ;;
    test)
        refuse_sudo
        install_packages
        build_tabrino
        cd "$build"
        ctest --output-on-failure -j"$(nproc)"
        ;;
    *)
        echo "usage: $0 run|test" >&2
        exit 2
        ;;
esac
