#!/usr/bin/env bash
# The real program under Xvfb with Balanced rules chosen on the Game menu: the next deal
# shows the counters and the next tile beside the tile counter; a save and its load give
# back the same faces; a saved game one drop short of its limit is lost without progress.
# Exits 77 (skipped) where Xvfb cannot start.
set -euo pipefail
binary=$(realpath "$1")
data=$2
helper=$3
source "$(dirname "$0")/xvfb_lib.sh"
require_tools Xvfb xdotool import convert compare
work=$(mktemp -d)
trap cleanup_xvfb EXIT
cp -r "$data" "$work/data"
# "A Board": a row of sixteen stacks two high, first in the list of layouts.
"$helper" write-layout "$work/data/Layout/A Board.slo" 32 2222222222222222
"$helper" write-balanced-save "$work/data/Saves/b.sav" "$work/data/Layout/A Board.slo"

start_xvfb 800x600
export SDL_AUDIODRIVER=dummy
start_game "$work/data"
menu=$(shot menu)
click 398 207                      # New Game: A Board, Novice, Ok
dialog=$(shot new-game "$menu")
click 280 207
click 490 207
click 497 295
classic=$(shot classic "$dialog")

click 20 8                         # Game, Rules, Balanced; then Restart deals by them
point 40 240
point 230 240
click 230 260
xdotool key --window "$window" F5
balanced=$(shot balanced "$classic")
cp "$balanced" "$work/balanced-deal.png"
# The counters' box is black, its words white, and the next tile's picture is drawn in it.
region_brightest() { convert "$1" -crop "$2" -format '%[fx:maxima]' info:; }
awk -v b="$(brightest_at "$balanced" 381 22)" 'BEGIN { exit !(b == 0) }' ||
  fail "no counters' box beside the tile counter"
awk -v b="$(region_brightest "$balanced" 130x26+412+22)" 'BEGIN { exit !(b > 0.9) }' ||
  fail "the counters have no words"
awk -v b="$(region_brightest "$balanced" 24x24+382+24)" 'BEGIN { exit !(b > 0.5) }' ||
  fail "no picture of the next tile"

# Save as "a" and load it twice: the board below the counters comes back face for face each
# time (a Classic load would deal the faces afresh).
xdotool key --window "$window" F4
saving=$(shot saving "$balanced")
click 400 444
xdotool type --window "$window" --delay 50 "a"
click 314 508
saved=$(shot saved "$saving")
xdotool key --window "$window" F3
loading=$(shot loading "$saved")
click 200 172
click 573 191
loaded=$(shot loaded "$loading")
xdotool key --window "$window" F3
shot loading-twice "$loaded" >/dev/null
click 200 172
click 573 191
reloaded=$(shot reloaded "$work/loading-twice.png")
convert "$loaded" -crop 800x500+0+60 "$work/board-loaded.png"
convert "$reloaded" -crop 800x500+0+60 "$work/board-reloaded.png"
differs "$work/board-loaded.png" "$work/board-reloaded.png" && fail "a load dealt other faces"

# The helper's save, one drop short of Master's limit: lost at its first tick.
xdotool key --window "$window" F3
again=$(shot loading-again "$loaded")
click 200 188
click 573 191
lost=$(shot_when lost message_shown)
message_shown "$lost" || fail "the game one drop short of its limit was not lost"
echo "PASS"
