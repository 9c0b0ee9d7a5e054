#!/usr/bin/env bash
# Builds the fuzzers in fuzz/ with clang (libFuzzer + AddressSanitizer + UndefinedBehaviorSanitizer)
# in build-fuzz/ and runs each for SECONDS (default 5) from its seed corpus, with the words of its
# format from fuzz/<name>.dict. The committed corpus is never written to: each run works on a copy.
# Fails when a fuzzer reports a crash, a hang, a leak or a sanitizer error; the input that did it
# is left in build-fuzz/crashes/<name>/. The last line counts the fuzzers: "fuzzers: N passed, N failed".
# BRENVOLT_JOBS sets the build's job count (default: one per core).
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-5}
dir=build-fuzz
mapfile -t fuzzers < <(cd fuzz && ls -- *_fuzzer.cpp | sed 's/\.cpp$//')

cmake --preset fuzz >/dev/null
ninja -C "$dir" -j "${BRENVOLT_JOBS:-$(nproc)}" "${fuzzers[@]}"

failed=()
for fuzzer in "${fuzzers[@]}"; do
  name=${fuzzer%_fuzzer}
  work=$dir/corpus/$name crashes=$dir/crashes/$name log=$dir/$fuzzer.log
  rm -rf "$work" "$crashes" && mkdir -p "$work" "$crashes"
  cp fuzz/corpus/"$name"/* "$work"/
  options=(-max_total_time="$seconds" -timeout=10 -artifact_prefix="$crashes/")
  [ -f fuzz/"$name".dict ] && options+=(-dict=fuzz/"$name".dict)
  echo "== $fuzzer for ${seconds}s"
  # A single input that takes 10 s (-timeout) is a hang, not slowness.
  if "$dir/fuzz/$fuzzer" "${options[@]}" "$work" >"$log" 2>&1; then
    grep -E '^Done [0-9]+ runs' "$log" || true
  else
    tail -n 40 "$log"
    failed+=("$fuzzer")
  fi
done

[ ${#failed[@]} -eq 0 ] || echo "fuzz: ${failed[*]} failed; inputs in $dir/crashes/, full output in $dir/*.log" >&2
echo "fuzzers: $((${#fuzzers[@]} - ${#failed[@]})) passed, ${#failed[@]} failed"
[ ${#failed[@]} -eq 0 ]
