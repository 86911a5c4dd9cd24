#!/usr/bin/env bash
# Plays the game from a data folder outside the git tree, made from data/ on first run.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
binary=$(realpath "$1")
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "Quorvel needs a graphical display, and none is set (DISPLAY is empty)." >&2
  exit 1
fi
data="$root/.run/data"
if [ ! -d "$data" ]; then
  mkdir -p "$root/.run"
  cp -r "$root/data" "$data"
fi
cd "$data"
exec "$binary"
