#!/usr/bin/env bash
# Cross-builds the game for 64-bit ARM (a phone's CPU) and plays seeded headless matches on it
# under qemu-user, comparing each report with the x86-64 build's (all but "realtime"): the same
# seed must give the same match on both CPUs.
#
#   tools/arm64.sh [X86_BUILD_DIR]    (default build/, which must hold a built brenvolt)
set -euo pipefail
cd "$(dirname "$0")/.."

host_build=${1:-build}
jobs=${BRENVOLT_JOBS:-$(nproc)}

# The cross compiler, qemu-user and the arm64 GL loader the game links (every other library is
# built from its pinned source, so no arm64 package can swap out one of the host's).
packages=(g++-aarch64-linux-gnu qemu-user libgl-dev:arm64 libegl-dev:arm64)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  echo "arm64: installing ${missing[*]}"
  dpkg --print-foreign-architectures | grep -qx arm64 || "${sudo_cmd[@]}" dpkg --add-architecture arm64
  "${sudo_cmd[@]}" apt-get update
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
fi

# Only what the headless comparison needs, built quickly: no debug information (it changes no
# instruction), and none of SDL's window, input-device and sound backends, which SDL's build would
# otherwise look for among the build machine's headers (resampling it would even link).
sdl_off=()
for feature in X11 WAYLAND KMSDRM VULKAN HIDAPI DBUS IBUS ALSA JACK PULSEAUDIO PIPEWIRE SNDIO LIBSAMPLERATE; do
  sdl_off+=("-DSDL_$feature=OFF")
done
cmake -S . -B build-arm64 -G Ninja -DCMAKE_TOOLCHAIN_FILE=tools/cmake/aarch64-linux-gnu.cmake \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O2 -DNDEBUG" \
  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -DNDEBUG" -DBRENVOLT_BUNDLED_DEPS=ON -DBRENVOLT_TESTS=OFF \
  -DBRENVOLT_BENCH=OFF "${sdl_off[@]}" >/dev/null
ninja -C build-arm64 -j "$jobs" brenvolt
[ -x "$host_build/brenvolt" ] || { echo "arm64: $host_build/brenvolt is not built" >&2; exit 2; }

exec python3 tools/compare_cpus.py "$host_build/brenvolt" build-arm64/brenvolt
