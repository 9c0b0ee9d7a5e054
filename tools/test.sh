#!/usr/bin/env bash
# Installs what the project needs, builds it three times and runs every test: the optimised build
# in build/ (the one tools/play.sh makes) and the AddressSanitizer + UndefinedBehaviorSanitizer
# build in build-asan/ run every suite under a virtual display; then each fuzzer of fuzz/ runs for
# a few seconds (build-fuzz/). The console shows each step's outcome; the full output goes to
# build/test.log. The last line counts every test and fuzzer run: "N passed, N failed", with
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

# Runs a command with its output in the log; on failure shows the output's end.
logged() {
  "$@" >>"$log" 2>&1 && return 0
  local status=$?
  tail -n 30 "$log"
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
BRENVOLT_JOBS=$jobs tools/fuzz.sh 5 >>"$log" 2>&1
fuzzed=$(sed -n 's/^fuzzers: \([0-9]*\) passed, \([0-9]*\) failed$/\1 \2/p' "$log" | tail -n 1)
if [ -z "$fuzzed" ]; then
  say "build-fuzz: the fuzzers did not run"
  failed=$((failed + 1))
else
  read -r ok bad <<<"$fuzzed"
  passed=$((passed + ok)) failed=$((failed + bad))
  say "build-fuzz: $ok passed, $bad failed"
fi

summary="$passed passed, $failed failed"
[ "$skipped" -eq 0 ] || summary+=", $skipped skipped"
say "$summary"
[ "$failed" -eq 0 ]
