#!/usr/bin/env bash
# Holds the tree to its habits: every tracked C++ file is formatted as .clang-format says, and
# clang-tidy (.clang-tidy's checks) finds nothing in any of the project's translation units or
# in the program's headers. Any finding fails the script.
#   scripts/check-style.sh [BUILD_DIR]   (default: build; a configured build, for its
#                                         compile_commands.json and generated headers)
# Environment: TABRINO_JOBS (default: all processors).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$top/build}" && pwd)
jobs=${TABRINO_JOBS:-$(nproc)}
cd "$top"

fail() {
    echo "check-style: FAILED: $*" >&2
    exit 1
}

[ -f "$build/compile_commands.json" ] || fail "no $build/compile_commands.json: configure and build first"

mapfile -t sources < <(git ls-files '*.cpp' '*.h')
echo "== clang-format: ${#sources[@]} files"
clang-format --dry-run --Werror "${sources[@]}"

# The tracked sources the build compiles (the fuzz targets only in a fuzz build), each once.
mapfile -t units < <(
    grep -o '"file": "[^"]*"' "$build/compile_commands.json" |
        sed -e 's/^"file": "//' -e 's/"$//' -e "s|^$top/||" |
        sort -u | grep -Fx -f <(git ls-files '*.cpp')
)
echo "== clang-tidy: ${#units[@]} translation units, $jobs at a time"
# Every finding counts as an error; xargs ends with 123 when any clang-tidy run had one. Its
# count of the compiler warnings it left out is noise.
printf '%s\n' "${units[@]}" |
    xargs -P "$jobs" -n 1 clang-tidy -p "$build" --quiet --warnings-as-errors='*' \
        2> >(grep -v ' warnings\? generated\.$' >&2) ||
    fail "clang-tidy reported findings (above)"
echo "== style: clean"
