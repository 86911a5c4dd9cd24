#!/usr/bin/env bash
# Starts the real program under Xvfb and checks that its window shows a picture.
# Exits 77 (skipped) where Xvfb cannot start.
set -euo pipefail
binary=$1
data=$2
for tool in Xvfb xdotool import convert; do
  command -v "$tool" >/dev/null || { echo "SKIPPED: $tool is not installed"; exit 77; }
done
work=$(mktemp -d)
cleanup() {
  [ -n "${game:-}" ] && kill "$game" 2>/dev/null || true
  [ -n "${xvfb:-}" ] && kill "$xvfb" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
cp -r "$data" "$work/data"

display=:$((100 + RANDOM % 400))
Xvfb "$display" -screen 0 800x600x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb=$!
for _ in $(seq 50); do
  DISPLAY=$display xdotool getmouselocation >/dev/null 2>&1 && break
  sleep 0.1
done
DISPLAY=$display xdotool getmouselocation >/dev/null 2>&1 || { echo "SKIPPED: Xvfb did not start"; exit 77; }

export DISPLAY=$display SDL_AUDIODRIVER=dummy
(cd "$work/data" && exec "$binary") >"$work/game.log" 2>&1 &
game=$!
window=""
for _ in $(seq 100); do
  window=$(xdotool search --name '^Quorvel$' 2>/dev/null | head -n 1) && [ -n "$window" ] && break
  sleep 0.1
done
[ -n "$window" ] || { echo "FAIL: no window appeared"; cat "$work/game.log"; exit 1; }
sleep 1
import -window root "$work/shot.png"
brightest=$(convert "$work/shot.png" -colorspace Gray -format '%[fx:maxima]' info:)
echo "window $window, brightest pixel $brightest"
awk -v b="$brightest" 'BEGIN { exit !(b > 0.1) }' || { echo "FAIL: the screen is black"; exit 1; }

# The main menu's last item is Exit: the program must end by itself.
xdotool mousemove --window "$window" --sync 398 300 mousemove --window "$window" --sync 398 500 click 1
for _ in $(seq 50); do
  kill -0 "$game" 2>/dev/null || break
  sleep 0.1
done
if kill -0 "$game" 2>/dev/null; then echo "FAIL: the program did not end on Exit"; exit 1; fi
wait "$game" || { echo "FAIL: the program ended with an error"; cat "$work/game.log"; exit 1; }
game=""
echo "PASS"
