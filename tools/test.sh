#!/usr/bin/env bash
# Installs what the project needs, builds it twice (optimised, and with AddressSanitizer +
# UndefinedBehaviorSanitizer) and runs every test in both, under a virtual display.
set -euo pipefail
cd "$(dirname "$0")/.."

tools/bootstrap.sh
jobs=$(nproc)

echo "== layer check"
# Before anything is built: an include against the layers (docs/architecture.md) fails at once.
tools/check_layers.py

run_suite() {
  local dir=$1; shift
  cmake -S . -B "$dir" -G Ninja "$@" >/dev/null
  ninja -C "$dir" -j "$jobs"
  # A virtual display lets the end-to-end tests open real windows.
  xvfb-run -a -s "-screen 0 1280x720x24" \
    ctest --test-dir "$dir" --output-on-failure -j "$jobs" --timeout 600
}

echo "== optimised build"
# Debug information is left out of the optimised build and kept to line tables in the sanitizer
# build (enough for its stack traces): on a two-core machine that saves minutes of compiling.
run_suite build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -DNDEBUG"
echo "== sanitizer build"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0
export LSAN_OPTIONS=suppressions=$PWD/tools/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
run_suite build-asan -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-g1 -DBRENVOLT_SANITIZE=ON -DBRENVOLT_BENCH=OFF
echo "== fuzzers" && tools/fuzz.sh 5
