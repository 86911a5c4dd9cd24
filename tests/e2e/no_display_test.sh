#!/usr/bin/env bash
# Started where there is no display, the real program says so in one sentence and ends,
# rather than running unseen on SDL's off-screen fallback.
set -uo pipefail
binary=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
timeout 30 env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$binary" >"$work/out" 2>"$work/err"
status=$?
expected="Quorvel cannot open its window: no graphical display is available."
# Libraries probed on the way may print lines of their own before it.
if [ "$status" -ne 1 ] || [ "$(tail -n 1 "$work/err")" != "$expected" ]; then
  echo "FAIL: exit status $status, error output:"
  cat "$work/err"
  exit 1
fi
