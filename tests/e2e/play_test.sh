#!/usr/bin/env bash
# The real program under Xvfb, played with xdotool: the main menu, a new game on a layout
# of one pair, the pair clicked away, the win, a name typed into the high-score table,
# F11 back to the menu, Exit; the high-score file must hold the name afterwards.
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
# "A Pair": one tile in column 1 and one in column 16 of the top row; a count of 2 deals kind 1 twice.
"$helper" write-layout "$work/data/Layout/A Pair.slo" 2 1000000000000001
"$helper" write-low-scores "$work/data/EditorGraphics.dat"

start_xvfb 800x600
export SDL_AUDIODRIVER=dummy
start_game "$work/data"
not_black() {
  local brightest
  brightest=$(convert "$1" -colorspace Gray -format '%[fx:maxima]' info:)
  awk -v b="$brightest" 'BEGIN { exit !(b > 0.1) }'
}

menu=$(shot menu)
not_black "$menu" || fail "the main menu is black"
point 398 300
point 398 207
highlighted=$(shot menu-highlight "$menu")
differs "$menu" "$highlighted" || fail "pointing at New Game highlights nothing"

click 398 207                      # New Game
dialog=$(shot new-game "$highlighted")
differs "$highlighted" "$dialog" || fail "the new-game dialog did not open"
click 280 207                      # the first layout: "A Pair"
click 490 207                      # Novice
click 497 295                      # Ok
board=$(shot board "$dialog")
differs "$dialog" "$board" || fail "no board appeared"

click 100 80                       # column 1, row 1 (the menu bar takes 19 rows)
click 700 80                       # column 16, row 1
won=$(shot won "$board")
differs "$board" "$won" || fail "the pair was not taken"

click 396 343                      # Ok of the message panel: the table asks for a name
xdotool key --window "$window" ctrl+a
naming=$(shot naming "$won")
for _ in $(seq 15); do xdotool key --window "$window" BackSpace; done
xdotool type --window "$window" --delay 50 "Ada Lovelace"
xdotool key --window "$window" Return
table=$(shot table "$naming")
differs "$naming" "$table" || fail "the name was not taken"
click 399 504                      # Ok of the table: back to the main menu
back=$(shot back-to-menu "$table")
not_black "$back" || fail "the screen is black after the table"

click 398 207                      # New Game again, then F11 from the game
dialog_again=$(shot new-game-again "$back")
click 280 207
click 490 207
click 497 295
board_again=$(shot board-again "$dialog_again")
xdotool key --window "$window" F11
menu_again=$(shot menu-again "$board_again")
not_black "$menu_again" || fail "F11 left a black screen"

click 398 500                      # Exit
for _ in $(seq 50); do kill -0 "$game" 2>/dev/null || break; sleep 0.1; done
kill -0 "$game" 2>/dev/null && fail "the program did not end on Exit"
wait "$game" || fail "the program ended with an error"
game=""

"$helper" read-scores "$work/data/EditorGraphics.dat" >"$work/scores-after.txt"
grep -q '^Ada Lovelace 10$' "$work/scores-after.txt" || { cat "$work/scores-after.txt"; fail "the name is not in the high-score file"; }
echo "PASS"
