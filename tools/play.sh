#!/usr/bin/env bash
# Installs what the project needs, builds the game and starts it: in a window where there is a
# display, else a short headless match played by the bot, with its report printed.
set -euo pipefail
cd "$(dirname "$0")/.."

tools/bootstrap.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
ninja -C build brenvolt

if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec build/brenvolt "$@"
fi
echo "No display: playing a headless match with the bot."
report=$(mktemp --suffix=.json)
build/brenvolt --headless --autoplay --seed 1 --until-end --store "$(mktemp -d)/brenvolt.db" --report "$report" "$@"
cat "$report"
