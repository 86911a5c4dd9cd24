#!/usr/bin/env bash
# Installs the build into .install/ and plays it through the installed launcher, which
# keeps the player's data folder outside the git tree (~/.local/share/quorvel).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(realpath "$1")
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "Quorvel needs a graphical display, and none is set (DISPLAY is empty)." >&2
  exit 1
fi
cmake --install "$build" --prefix "$root/.install" >/dev/null
exec "$root/.install/games/quorvel"
