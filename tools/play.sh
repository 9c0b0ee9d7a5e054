#!/usr/bin/env bash
# Installs what the project needs, builds the game and starts it: in a window where there is a
# display, else the bot's quick route headless (splash, privacy OK, main menu, team and stadium,
# a whole match), with its report printed. The arguments go to the game and win over these
# defaults (tools/play.sh --help lists them). BRENVOLT_JOBS sets the build's job count.
set -euo pipefail
cd "$(dirname "$0")/.."

tools/bootstrap.sh
# The configuration tools/test.sh builds too (CMakePresets.json), so neither repeats the other.
cmake --preset default >/dev/null
ninja -C build -j "${BRENVOLT_JOBS:-$(nproc)}" brenvolt

given() {
  local arg
  for arg in "${args[@]}"; do [ "$arg" = "$1" ] && return 0; done
  return 1
}
args=("$@")

if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] || given --help || given -h; then
  exec build/brenvolt "$@"
fi
echo "No display: the bot goes from the splash screen through the menus and plays a match, headless."
# Defaults first: a later option wins, so the user's own come after them.
defaults=(--headless --autoplay --bot-route quick --seed 1 --store "$(mktemp -d)/brenvolt.db")
given --seconds || given --until-end || defaults+=(--until-end)
if given --report; then
  exec build/brenvolt "${defaults[@]}" "$@"
fi
report=$(mktemp --suffix=.json)
build/brenvolt "${defaults[@]}" --report "$report" "$@"
cat "$report"
