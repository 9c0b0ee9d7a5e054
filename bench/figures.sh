#!/usr/bin/env bash
# Builds an optimised game and its benchmarks and prints every whole-process figure of
# docs/performance.md: start-up, scene load, peak memory, windowed frames (with the draws, the
# triangles and the render scale's resolution at each quality), the hitches around a panel and
# scene loads, a headless match and the 200-match endurance run. Each figure comes from one run; the machine's load shows in them.
#
#   bench/figures.sh                  everything (the endurance run takes about two minutes)
#   bench/figures.sh --no-endurance   all but the endurance run
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$root/build-rel"
endurance=1
[[ "${1:-}" == "--no-endurance" ]] && endurance=0

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBRENVOLT_TESTS=OFF > /dev/null
ninja -C "$build" brenvolt scene_load_bench endurance_bench physics_bench hitch_bench > /dev/null

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
# A store and data folder of our own: figures never touch the player's saved game.
export XDG_DATA_HOME="$work/data"
game="$build/brenvolt"
xvfb=(xvfb-run -a -s "-screen 0 1280x720x24")

# Reads one field of a report: field FILE realtime.startup_ms
field() {
  python3 -c 'import json,sys
v=json.load(open(sys.argv[1]))
for k in sys.argv[2].split("."): v=v[k]
print(v)' "$1" "$2"
}

# Milliseconds the command takes by the outside wall clock.
wall_ms() {
  local start end
  start=$(date +%s%N)
  "$@" > /dev/null 2>&1
  end=$(date +%s%N)
  echo $(((end - start) / 1000000))
}

# Process start to the end of the first frame of a scene, headless and windowed.
startup_figures() {
  local scene=$1
  echo "== Start-up to the end of the first frame of $scene"
  local startup=(--scene "$scene" --seconds 0.01 --log-off --store "$work/store-$scene.db")
  local outside
  outside=$(wall_ms "$game" --headless "${startup[@]}" --report "$work/start-headless.json")
  echo "headless: $(field "$work/start-headless.json" realtime.startup_ms) ms inside (main to first frame)," \
       "$outside ms outside (exec to exit)"
  # The outside clock runs inside xvfb-run, so the X server's own start is not counted.
  outside=$("${xvfb[@]}" bash -c 'start=$(date +%s%N); "$@" > /dev/null 2>&1; end=$(date +%s%N); echo $(((end - start) / 1000000))' \
    _ "$game" "${startup[@]}" --report "$work/start-window.json")
  echo "windowed: $(field "$work/start-window.json" realtime.startup_ms) ms inside, $outside ms outside"
}
startup_figures Football_Match
startup_figures Splash

echo "== Loading each scene over a running one"
"$build/bench/scene_load_bench" --benchmark_out="$work/load.json" --benchmark_out_format=json > /dev/null 2>&1
python3 - "$work/load.json" <<'EOF'
import json, sys
for b in json.load(open(sys.argv[1]))["benchmarks"]:
    scene = b["name"].split("/")[1]
    print(f"{scene}: first load in the process {b['first_ms']:.1f} ms, warm {b['real_time']:.2f} ms (mean of {b['iterations']})")
EOF

echo "== Headless autoplay match (seed 1, until the end; the median of five runs by wall time)"
match=(--headless --scene Football_Match --autoplay --seed 1 --until-end --log-off --store "$work/store.db")
# A fraction of a second of wall time: one run is at the mercy of whatever else the machine does.
for run in 1 2 3 4 5; do
  /usr/bin/time -v "$game" "${match[@]}" --report "$work/match$run.json" 2> "$work/match$run.time" > /dev/null
done
python3 - "$work" <<'EOF'
import json, shutil, sys
runs = sorted(range(1, 6), key=lambda n: json.load(open(f"{sys.argv[1]}/match{n}.json"))["realtime"]["seconds"])
walls = [json.load(open(f"{sys.argv[1]}/match{n}.json"))["realtime"]["seconds"] for n in runs]
median = runs[2]
for ext in ("json", "time"):
    shutil.copy(f"{sys.argv[1]}/match{median}.{ext}", f"{sys.argv[1]}/match.{ext}")
r = json.load(open(f"{sys.argv[1]}/match.json")); t = r["realtime"]; c = t["cpu_ms_per_frame"]
rest = c["total"] - c["physics"] - c["components"] - c["animation"]
print(f"wall times of the five runs: {', '.join(str(w) for w in walls)} s")
print(f"clock {r['clock']}, {r['frames']} frames, {r['game_seconds']} game s in {t['seconds']} s wall, {t['cpu_seconds']} s CPU")
print(f"game seconds per real second {t['game_seconds_per_second']}, per CPU second {t['game_seconds_per_cpu_second']}")
print(f"CPU ms per frame: physics {c['physics']}, components {c['components']}, animation {c['animation']}, "
      f"rest {rest:.3f} (systems {c['systems']}), total {c['total']}")
print(f"peak resident {t['peak_rss_mb']} MB (getrusage)")
EOF
echo "peak resident $(awk '/Maximum resident/ {printf "%.1f", $6 / 1024}' "$work/match.time") MB (/usr/bin/time)"

echo "== Windowed autoplay match under Xvfb at 1280x720, 20 s"
"${xvfb[@]}" /usr/bin/time -v "$game" --scene Football_Match --autoplay --seconds 20 --log-off --store "$work/store.db" \
  --report "$work/window.json" 2> "$work/window.time" > /dev/null
python3 - "$work/window.json" <<'EOF'
import json, sys
r = json.load(open(sys.argv[1])); t = r["realtime"]; c = t["cpu_ms_per_frame"]; f = t["frame_ms"]
print(f"{r['frames']} frames in {t['seconds']} s: {r['frames'] / t['seconds']:.1f} fps; frame median {f['median']} ms, p99 {f['p99']} ms")
print(f"CPU ms per frame: engine and game {c['physics'] + c['components'] + c['animation']:.3f}, "
      f"systems (renderer, GUI, audio) {c['systems']}")
print(f"frame loop's thread CPU {t['main_thread_cpu_seconds'] * 1000 / r['frames']:.1f} ms a frame; whole process "
      f"{t['cpu_seconds'] * 1000 / r['frames']:.1f} ms a frame (the software rasteriser's threads included)")
print(f"peak resident {t['peak_rss_mb']} MB (getrusage)")
g = r["render"]
print(f"draw calls a frame: median {g['draw_calls']['median']}, max {g['draw_calls']['max']}; triangles: median "
      f"{g['triangles']['median']}, max {g['triangles']['max']}; the 3D scene at {g['internal_resolution']}")
m = t["memory"]
print(f"at exit: the game's own {m['game_own_mb']} MB (heap {m['game_heap_mb']} MB, at most {m['game_heap_peak_mb']}; "
      f"binary {m['binary_mb']} MB); the rest of the heap {m['heap_in_use_mb'] - m['game_heap_mb']:.1f} MB; "
      f"driver libraries {m['driver_libraries_mb']} MB, other libraries {m['other_libraries_mb']} MB, "
      f"anonymous mappings {m['anonymous_mb']} MB, stacks and files {m['stacks_and_files_mb']} MB")
EOF
echo "peak resident $(awk '/Maximum resident/ {printf "%.1f", $6 / 1024}' "$work/window.time") MB (/usr/bin/time)"

echo "== Windowed match under Xvfb at 2400x1080, 10 s, at each quality"
for quality in performance balanced sharp; do
  xvfb-run -a -s "-screen 0 2400x1080x24" "$game" --scene Football_Match --autoplay --seconds 10 --width 2400 --height 1080 \
    --log-off --store "$work/store.db" --pref RenderQuality=$quality --report "$work/phone-$quality.json" > /dev/null 2>&1
  python3 - "$work/phone-$quality.json" "$quality" <<'EOF'
import json, sys
r = json.load(open(sys.argv[1])); t = r["realtime"]; g = r["render"]
print(f"{sys.argv[2]}: {r['frames'] / t['seconds']:.1f} fps, frame median {t['frame_ms']['median']} ms; "
      f"draw calls median {g['draw_calls']['median']} (max {g['draw_calls']['max']}), triangles median "
      f"{g['triangles']['median']} (max {g['triangles']['max']}); the 3D scene at {g['internal_resolution']}")
EOF
done

echo "== Hitches: frames around a panel opening and around scene loads, windowed at 1280x720"
printf '1 click:ON_Setting_Panel\n2 click:OFF_Setting_Panel\n3 click:ON_Setting_Panel\n' > "$work/panel.txt"
"${xvfb[@]}" "$game" --scene MainMenu --input "$work/panel.txt" --seconds 4 --pref SetPrivacy=i:1 --log-off \
  --store "$work/panel.db" --report "$work/panel.json" > /dev/null 2>&1
"${xvfb[@]}" "$game" --autoplay --seconds 25 --log-off --store "$work/flow.db" --report "$work/flow.json" > /dev/null 2>&1
python3 - "$work/panel.json" "$work/flow.json" <<'EOF'
import json, sys
for name, path in (("settings panel opened in the main menu", sys.argv[1]), ("Splash to a match by autoplay", sys.argv[2])):
    f = json.load(open(path))["realtime"]["frame_ms"]
    print(f"{name}: frame median {f['median']} ms, longest after the first second {f['max_after_first_second']} ms "
          f"({f['max_after_first_second'] / f['median']:.1f} x the median; the limit is 2 x)")
EOF
"${xvfb[@]}" "$build/bench/hitch_bench" --benchmark_out="$work/hitch.json" --benchmark_out_format=json > /dev/null 2>&1
python3 - "$work/hitch.json" <<'EOF'
import json, sys
for b in json.load(open(sys.argv[1]))["benchmarks"]:
    print(f"{b['name'].split('/iterations')[0]}: longest frame from the event on {b['longest_over_median']:.2f} x the median "
          f"({b['median_ms']:.1f} ms; the first time {b['first_over_median']:.2f} x)")
EOF

echo "== Bullet's step on the match's bodies, each cheaper setting (median of 7)"
"$build/bench/physics_bench" --benchmark_repetitions=7 --benchmark_report_aggregates_only=true \
  --benchmark_out="$work/physics.json" --benchmark_out_format=json > /dev/null 2>&1
python3 - "$work/physics.json" <<'EOF'
import json, sys
for b in json.load(open(sys.argv[1]))["benchmarks"]:
    if b.get("aggregate_name") == "median":
        print(f"{b['run_name'].split('/')[1]}: {b['cpu_time'] / 1000:.1f} us a step, {b['manifolds']:.0f} touching pairs")
EOF

if ((endurance)); then
  echo "== Endurance: 200 headless matches in one process"
  "$build/bench/endurance_bench" --benchmark_out="$work/endurance.json" --benchmark_out_format=json \
    > "$work/endurance.txt" 2>&1
  python3 - "$work/endurance.json" <<'EOF'
import json, sys
b = json.load(open(sys.argv[1]))["benchmarks"][0]
print(f"resident after match 10 {b['rss_after_10_mb']:.1f} MB, after match 200 {b['rss_after_last_mb']:.1f} MB "
      f"({b['growth_pct']:+.1f} %); {int(b['at_full_time'])} of 200 matches ended at 31:00")
EOF
  echo "final clocks: $(awk '$1 ~ /^[0-9]+$/ && NF == 4 {print $2}' "$work/endurance.txt" | sort | uniq -c | xargs)"
fi
