#!/usr/bin/env bash
# Set-up for a fresh Debian 12 machine.
#   scripts/setup.sh run    install what is missing, build, start Tabrino
#   scripts/setup.sh test   install what is missing, build, run every test
# Needs root, or sudo for the package install.
set -euo pipefail
mode=${1:-}
top=$(cd "$(dirname "$0")/.." && pwd)
build=${TABRINO_BUILD_DIR:-$top/build}

install_packages() {
    local wanted missing=()
    mapfile -t wanted < <(grep -vE '^\s*(#|$)' "$top/scripts/debian-packages.txt")
    for p in "${wanted[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    local sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    "${sudo[@]}" apt-get update
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
}

build_tabrino() {
    cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
    cmake --build "$build" -j"$(nproc)"
}

case "$mode" in
    run)
        install_packages
        build_tabrino
        exec "$build/tabrino"
        ;;
    test)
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
