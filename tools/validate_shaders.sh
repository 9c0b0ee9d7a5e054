#!/usr/bin/env bash
# Compiles every program of the renderer offline as GLSL ES 3.00 (phones) and as 330 core
# (desktops) with glslangValidator. Usage: tools/validate_shaders.sh path/to/shader_dump
set -euo pipefail
dump=$1
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
status=0
for target in "300 es" "330 core"; do
  dir="$folder/${target// /-}"
  "$dump" "$dir" "#version $target"
  for shader in "$dir"/*; do
    if ! out=$(glslangValidator "$shader" 2>&1); then
      echo "$target: $(basename "$shader") does not compile:"
      echo "$out"
      status=1
    fi
  done
  echo "$target: $(ls "$dir" | wc -l) shaders checked"
done
exit $status
