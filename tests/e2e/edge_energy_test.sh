#!/usr/bin/env bash
# On a 1920 x 1080 screen the new-game dialog is drawn at the screen's scale: its detail (the
# edge energy, the spread of the Laplacian) is at least 1.5 times that of the same dialog
# shown on an 800 x 600 screen and enlarged to the same 1440 x 1080. An enlarged 800 x 600
# frame would score about 1.
# Exits 77 (skipped) where Xvfb cannot start.
set -uo pipefail
binary=$(realpath "$1")
data=$2
helper=$3
source "$(dirname "$0")/xvfb_lib.sh"
work=$(mktemp -d)
trap cleanup_xvfb EXIT
require_tools Xvfb xdotool import convert compare
cp -r "$data" "$work/data"
export SDL_AUDIODRIVER=none

# dialog SIZE X Y: the new-game dialog on a screen of SIZE, opened by a click at (X, Y).
dialog() {
  start_xvfb "$1"
  start_game "$work/data"
  local menu
  menu=$(shot "menu-$1")
  click "$2" "$3"
  shot "dialog-$1" "$menu" >/dev/null
  kill "$game"
  wait "$game" 2>/dev/null
  kill "$xvfb"
  wait "$xvfb" 2>/dev/null
  game="" xvfb=""
}

dialog 800x600 398 207
dialog 1920x1080 956 373
convert "$work/dialog-800x600.png" -filter Triangle -resize '1440x1080!' "$work/enlarged.ppm"
convert "$work/dialog-1920x1080.png" -crop 1440x1080+240+0 +repage "$work/native.ppm"
enlarged=$("$helper" edge-energy "$work/enlarged.ppm") || fail "no edge energy of the enlarged dialog"
native=$("$helper" edge-energy "$work/native.ppm") || fail "no edge energy of the native dialog"
ratio=$(awk -v a="$native" -v b="$enlarged" 'BEGIN { printf "%.2f", a / b }')
echo "edge energy: native $native, enlarged $enlarged, ratio $ratio"
awk -v r="$ratio" 'BEGIN { exit !(r >= 1.5) }' || fail "the dialog at 1920 x 1080 is no sharper than an enlarged one"
echo "PASS"
