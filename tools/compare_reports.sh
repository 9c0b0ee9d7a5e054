#!/usr/bin/env bash
# Plays the same seeds with this tree's game and with another commit's and compares their reports,
# every key but "realtime" (the only one that may differ between two runs). A change that only
# moves or rewires code must leave every report as it was.
#
# Usage: tools/compare_reports.sh [-r REF] [-b BUILD_DIR] [-n SEEDS] [-s]
#   -r REF        the commit to compare with (default: main)
#   -b BUILD_DIR  this tree's build folder (default: build; configured here when it is not)
#   -n SEEDS      seeds 1..SEEDS of each route (default: 10)
#   -s            compare BUILD_DIR's game, as built, with itself, each run a second after the
#                 other: a report must hang on its seed alone (reports in BUILD_DIR/compare-self/)
# Three routes per seed: the bot's quick route from the splash screen to a match's end, a match
# scene opened directly, and the training exercise (seed - 1) % 5 + 1 opened directly.
# The other commit is exported and built under build-compare/ (kept, so a second run is quick).
# Every run starts the wall clock at one moment: the reminder's due time in a report comes from it.
set -euo pipefail
cd "$(dirname "$0")/.."

ref=main
build=build
seeds=10
self=0
while getopts "r:b:n:s" opt; do
  case $opt in
    r) ref=$OPTARG ;;
    b) build=$OPTARG ;;
    n) seeds=$OPTARG ;;
    s) self=1 ;;
    *) sed -n '6,11p' "$0" >&2; exit 2 ;;
  esac
done

jobs=${JOBS:-4}
work=build-compare
clock=2027-01-01T10:00:00Z
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)

configure_and_build() {
  local src=$1 dir=$2
  [ -f "$dir/CMakeCache.txt" ] ||
    cmake -S "$src" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launcher[@]}" >/dev/null
  ninja -C "$dir" -j "$jobs" brenvolt >/dev/null
}

if [ "$self" -eq 1 ]; then
  base="this tree"
  base_binary=$build/brenvolt
  out=$build/compare-self
else
  # The other commit's sources, exported once per commit.
  commit=$(git rev-parse --verify "$ref^{commit}")
  base=${commit:0:12}
  base_binary=$work/build-$base/brenvolt
  out=$work/reports
  base_src=$work/src-$base
  if [ ! -f "$base_src/.exported" ]; then
    rm -rf "$base_src"
    mkdir -p "$base_src"
    git archive "$commit" | tar -x -C "$base_src"
    touch "$base_src/.exported"
  fi
  echo "building this tree in $build and $base ($ref) in $work/build-$base"
  configure_and_build . "$build"
  configure_and_build "$base_src" "$work/build-$base"
fi

# Every run gets a fresh store, so no saved value of an earlier run can differ.
play() {
  local binary=$1 report=$2
  shift 2
  local store status=0
  store=$(mktemp -d)
  "$binary" --headless --autoplay --until-end --clock "$clock" --store "$store/brenvolt.db" --report "$report" "$@" \
    2>"$report.log" || status=$?
  rm -rf "$store"
  [ "$status" -eq 0 ] || { echo "$binary $* failed ($status):" >&2; tail -5 "$report.log" >&2; return 1; }
}

without_realtime() {
  python3 -c 'import json, sys; r = json.load(open(sys.argv[1])); r.pop("realtime", None); print(json.dumps(r, indent=1, sort_keys=True))' "$1"
}

rm -rf "$out"
mkdir -p "$out"
failures=0
for seed in $(seq 1 "$seeds"); do
  level=$(((seed - 1) % 5 + 1))
  for route in quick match exercise; do
    case $route in
      quick) args=(--seed "$seed" --clock 2027-01-01T10:00:00Z) ;;  # its reminder is due from the wall clock
      match) args=(--seed "$seed" --scene Football_Match) ;;
      exercise) args=(--seed "$seed" --scene Training_Gameplay --level "$level") ;;
    esac
    if play "$build/brenvolt" "$out/$route-$seed.head.json" "${args[@]}" &&
      { [ "$self" -eq 0 ] || sleep 1; } &&
      play "$base_binary" "$out/$route-$seed.base.json" "${args[@]}" &&
      diff <(without_realtime "$out/$route-$seed.base.json") <(without_realtime "$out/$route-$seed.head.json") \
      >"$out/$route-$seed.diff"; then
      echo "same      $route seed $seed"
    else
      echo "DIFFERENT $route seed $seed (see $out/$route-$seed.diff)"
      failures=$((failures + 1))
    fi
  done
done

if [ "$failures" -gt 0 ]; then
  echo "$failures of $((seeds * 3)) reports differ from $base's"
  exit 1
fi
echo "all $((seeds * 3)) reports equal to $base's apart from \"realtime\""
