#!/usr/bin/env bash
# Builds the game with clang, the compiler of Android's NDK, in build-clang/ (warnings are errors
# there too, unoptimised for a quick build) and plays the same seeded headless runs as build/'s
# GCC build: the reports must be equal apart from "realtime", as a phone's build must play the
# desktop's matches.
#
#   tools/clang.sh [GCC_BUILD_DIR]    (default build/, which must hold a built brenvolt)
set -euo pipefail
cd "$(dirname "$0")/.."

gcc_build=${1:-build}
cmake --preset clang >/dev/null
ninja -C build-clang -j "${BRENVOLT_JOBS:-$(nproc)}" brenvolt
[ -x "$gcc_build/brenvolt" ] || { echo "clang: $gcc_build/brenvolt is not built" >&2; exit 2; }

exec python3 tools/compare_cpus.py "$gcc_build/brenvolt" build-clang/brenvolt
