#!/usr/bin/env bash
# Checks that each program or library given was built hardened: hardening-check (devscripts) says
# yes to PIE (for a program), stack protector, fortified functions, read-only relocations and
# immediate binding.
#   scripts/check-hardening.sh FILE...
# Exits 77 (skipped) when hardening-check is not installed, except under CI (CI=true), where that
# is a failure.
set -euo pipefail
if ! command -v hardening-check >/dev/null; then
    echo "check-hardening: SKIPPED: hardening-check is not installed (Debian package devscripts)" >&2
    [ "${CI:-}" = true ] && exit 1
    exit 77
fi
[ $# -gt 0 ] || {
    echo "usage: $0 FILE..." >&2
    exit 2
}
# Required: PIE (of a program), stack protector, fortified functions, read-only relocations and
# immediate binding. Not required, only shown:
# - control-flow protection: the code is built with -fcf-protection, but the linker marks a file
#   as protected only when every object in it is, and Debian 12's C start-up files (Scrt1.o,
#   crti.o) carry no such mark, so no program linked on Debian 12 gets it;
# - fortified functions in a shared library (the print module): hardening-check counts the calls
#   to checked variants, and the module's few string and memory calls all have sizes known only at
#   run time, where the compiler keeps the plain function; the flag is the same as the program's;
# - stack clash protection, which hardening-check reports as unknown when no function has a frame
#   large enough to need the probes.
status=0
for file in "$@"; do
    options=(--nocfprotection)
    case $file in
        *.so) options+=(--nofortify) ;;
    esac
    hardening-check "${options[@]}" "$file" || status=1
done
if [ $status -ne 0 ]; then
    echo "check-hardening: FAILED: not every file above is hardened" >&2
fi
exit $status
