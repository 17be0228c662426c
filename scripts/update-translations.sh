#!/usr/bin/env bash
# Brings translations/tabrino_*.ts up to date with the program's texts (lupdate over every
# source), then says how many texts each language still lacks. A text whose English source
# changed comes back unfinished; the program shows it in English until it is translated again.
#
#   scripts/update-translations.sh [BUILD_DIR]      (default: build/, configured if it is not)
#
# Translate with Qt Linguist (Debian package linguist-qt6) or any text
# editor, then rebuild: lrelease compiles the .ts files into the program.
set -euo pipefail

top=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$top/build}
if [ ! -f "$build/CMakeCache.txt" ]; then
    cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
fi
cmake --build "$build" --target update_translations
for ts in "$top"/translations/tabrino_*.ts; do
    printf '%s: %s texts left to translate\n' "$(basename "$ts")" \
        "$(grep -c 'type="unfinished"' "$ts" || true)"
done
