#!/usr/bin/env bash
# Holds the layers to what the build cannot see. The build already refuses a header of a layer a
# target does not link (each target's include path holds its own headers only, CMakeLists.txt);
# this refuses what walks around that or comes from the system:
#   - an include spelt with "../", which reaches any folder from any file;
#   - <cups/...> outside platform/print, the one layer that links libcups;
#   - <QProcess> outside platform/desktop, the one layer that starts processes;
#   - Qt's print headers (QPrinter, QPrintDialog, ... QtPrintSupport) outside platform/print;
#   - in a domain folder, a header of platform/print or platform/desktop, and in platform/, a
#     header of a domain folder or of the wiring (also refused by the build; said here in words).
#   scripts/check-layers.sh   (from anywhere in the tree; any finding fails it)
set -euo pipefail
cd "$(dirname "$0")/.."

domain=(mainwindow printing printerconfig fonts auxwindows)
failed=0

# Prints the tracked C++ files under the given folders whose #include lines match `pattern`
# (an extended regular expression for what follows "#include "), leaving out the files under
# `allowed` (a folder, or "" for none); any match fails the script with `why`.
refuse() {
    local pattern=$1 allowed=$2 why=$3
    shift 3
    local hits
    # git grep ends with 1 when nothing matches, which is the good case.
    hits=$({ git grep -nE "^[[:space:]]*#[[:space:]]*include[[:space:]]*${pattern}" -- "$@" ||
        true; } | { if [ -n "$allowed" ]; then grep -v "^${allowed}/" || true; else cat; fi; })
    if [ -n "$hits" ]; then
        echo "check-layers: $why:" >&2
        echo "$hits" >&2
        failed=1
    fi
}

sources=('*.cpp' '*.h')
refuse '"([^"]*/)?\.\./' "" 'an include reaches out of its folder with "../"' "${sources[@]}"

program=()
for folder in app "${domain[@]}" platform artwork; do
    program+=("$folder/*.cpp" "$folder/*.h")
done
refuse '<cups/' platform/print '<cups/...> outside platform/print' "${program[@]}"
refuse '<QProcess>' platform/desktop '<QProcess> outside platform/desktop' "${program[@]}"
refuse '<(QtPrintSupport|QPrint[A-Za-z]*|QPrinter[A-Za-z]*|QPageSetupDialog)(/|>)' platform/print \
    "Qt's print headers outside platform/print" "${program[@]}"

domain_sources=()
for folder in "${domain[@]}"; do
    domain_sources+=("$folder/*.cpp" "$folder/*.h")
done
refuse '"platform/(print|desktop)/' "" 'a domain folder includes a print or desktop header' \
    "${domain_sources[@]}"
refuse "\"(app|$(IFS='|'; echo "${domain[*]}"))/" "" 'platform code includes a domain header' \
    'platform/*.cpp' 'platform/*.h'

if [ "$failed" -ne 0 ]; then
    echo "check-layers: FAILED" >&2
    exit 1
fi
echo "== layers: clean"
