#!/usr/bin/env bash
# Builds the core library and every test with AddressSanitizer and UndefinedBehaviorSanitizer in
# a build directory of its own and runs the whole test suite there. Any sanitizer report aborts
# the test that made it, so it fails the run.
#   scripts/sanitizers.sh
# Environment: TABRINO_ASAN_BUILD_DIR (default build-asan), TABRINO_SANITIZE_CXX (default clang++,
# g++ works too), TABRINO_JOBS (default: all processors).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
# shellcheck source=scripts/script-lib.sh
source "$top/scripts/script-lib.sh"
build=${TABRINO_ASAN_BUILD_DIR:-$top/build-asan}
cxx=${TABRINO_SANITIZE_CXX:-clang++}

cmake_build "$build" -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER="$cxx" -DTABRINO_SANITIZE=ON \
    -DBUILD_TESTING=ON

# Stop at the first report of any kind and abort, so CTest counts the test as failed.
export ASAN_OPTIONS=halt_on_error=1:abort_on_error=1:detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1:print_summary=1
use_sanitizer_runtime abort_on_error=1

cd "$build"
ctest --output-on-failure -j"$jobs"
