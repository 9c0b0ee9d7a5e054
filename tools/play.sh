#!/usr/bin/env bash
# Installs what the project needs, builds the game and starts it: in a window where there is a
# display, else the bot's quick route headless (splash, privacy OK, main menu, team and stadium,
# a whole match), with its report printed.
set -euo pipefail
cd "$(dirname "$0")/.."

tools/bootstrap.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
ninja -C build brenvolt

if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec build/brenvolt "$@"
fi
echo "No display: the bot goes from the splash screen through the menus and plays a match, headless."
report=$(mktemp --suffix=.json)
build/brenvolt --headless --autoplay --bot-route quick --seed 1 --until-end --store "$(mktemp -d)/brenvolt.db" --report "$report" "$@"
cat "$report"
