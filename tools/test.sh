#!/usr/bin/env bash
# Installs what the project needs, builds it and runs every test: the optimised build in build/
# (the one tools/play.sh makes) and the AddressSanitizer + UndefinedBehaviorSanitizer build in
# build-asan/ run every suite under a virtual display; then each fuzzer of fuzz/ runs for a few
# seconds (build-fuzz/); the game cross-built for ARM64 (build-arm64/) plays seeded runs under
# qemu-user that must equal build/'s, as must the game built by clang (build-clang/); and
# Android's resource tool checks the package's manifest and resources. The console shows each step's outcome; the full output goes to build/test.log.
# The last line counts every test, fuzzer, comparison and check: "N passed, N failed", with
# ", N skipped" when some were; the exit status is non-zero when anything failed.
# BRENVOLT_JOBS sets how many compilers and tests run at once (default: one per core).
set -uo pipefail
cd "$(dirname "$0")/.."

tools/bootstrap.sh || exit
jobs=${BRENVOLT_JOBS:-$(nproc)}
mkdir -p build
log=$PWD/build/test.log
: >"$log"
passed=0 failed=0 skipped=0

say() { echo "$*" | tee -a "$log"; }

# Runs a command with its output in the log; on failure shows the end of that output.
logged() {
  local from=$(($(wc -l <"$log") + 1))
  "$@" >>"$log" 2>&1 && return 0
  local status=$?
  tail -n +"$from" "$log" | tail -n 30
  return $status
}

# Configures and builds one preset of CMakePresets.json and runs its suites; adds to the counts.
run_suites() {
  local preset=$1 dir=$2
  say "== $dir: build ($preset)"
  if ! logged cmake --preset "$preset" || ! logged ninja -C "$dir" -j "$jobs"; then
    say "$dir: the build failed"
    failed=$((failed + 1))
    return
  fi
  say "== $dir: tests"
  local junit=$PWD/$dir/ctest.xml
  rm -f "$junit"
  # A virtual display lets the end-to-end tests open real windows.
  xvfb-run -a -s "-screen 0 1280x720x24" \
    ctest --test-dir "$dir" --output-on-failure --output-junit "$junit" -j "$jobs" --timeout 600 >>"$log" 2>&1
  local status=$?
  if [ ! -s "$junit" ]; then
    say "$dir: ctest ended with status $status and counted nothing"
    failed=$((failed + 1))
    return
  fi
  local total fails skips
  total=$(count tests "$junit") fails=$(count failures "$junit")
  skips=$(($(count skipped "$junit") + $(count disabled "$junit")))
  passed=$((passed + total - fails - skips)) failed=$((failed + fails)) skipped=$((skipped + skips))
  say "$dir: $((total - fails - skips)) passed, $fails failed, $skips skipped"
  if [ "$status" -ne 0 ] && [ "$fails" -eq 0 ]; then
    say "$dir: ctest failed (status $status) with no failed test"
    failed=$((failed + 1))
  fi
  sed -n 's/.*<testcase name="\([^"]*\)".* status="fail".*/  failed: \1/p' "$junit" | tee -a "$log"
}

# One of the counts ctest's JUnit file gives its test suite.
count() { grep -m 1 -o "$1=\"[0-9]*\"" "$2" | tr -dc 0-9; }

# Runs a step that ends with its own "N passed, N failed" line (after a word and a colon, maybe)
# and adds that line to the counts. A step that fails without a failure among its counts, or
# counts nothing, counts as one failure.
run_counted() {
  local step=$1 from status counted ok bad
  shift
  from=$(wc -l <"$log")
  BRENVOLT_JOBS=$jobs "$@" >>"$log" 2>&1
  status=$?
  counted=$(tail -n +"$((from + 1))" "$log" | sed -n 's/^\([A-Za-z0-9 -]*: \)\{0,1\}\([0-9]*\) passed, \([0-9]*\) failed$/\2 \3/p' | tail -n 1)
  if [ -z "$counted" ]; then
    say "$step: ended with status $status and counted nothing"
    failed=$((failed + 1))
    return
  fi
  read -r ok bad <<<"$counted"
  [ "$status" -eq 0 ] || [ "$bad" -gt 0 ] || bad=1
  passed=$((passed + ok)) failed=$((failed + bad))
  say "$step: $ok passed, $bad failed"
}

say "full log: $log"

say "== layer check"
# Before anything is built: an include against the layers (docs/architecture.md) counts as a failure.
if logged tools/check_layers.py; then
  passed=$((passed + 1))
  say "layer check: passed"
else
  failed=$((failed + 1))
  say "layer check: failed"
fi

run_suites default build
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0
export LSAN_OPTIONS=suppressions=$PWD/tools/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
run_suites asan build-asan

say "== build-fuzz: fuzzers"
run_counted build-fuzz tools/fuzz.sh 5
say "== build-arm64: the same seeds on ARM64 (qemu-user) against build/"
run_counted build-arm64 tools/arm64.sh build
say "== build-clang: the same seeds built by clang, as for Android, against build/"
run_counted build-clang tools/clang.sh build
say "== android: the manifest and resources through aapt"
run_counted android tools/android_check.sh

summary="$passed passed, $failed failed"
[ "$skipped" -eq 0 ] || summary+=", $skipped skipped"
say "$summary"
[ "$failed" -eq 0 ]
