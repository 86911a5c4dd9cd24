#!/usr/bin/env bash
# The real program under Xvfb, played with xdotool: the main menu, a new game on a layout
# of one pair, the pair clicked away, the win, a name typed into the high-score table,
# F11 back to the menu; a click on the top of a five-high tile's face selects that tile; a
# board that can no longer change is lost within one tick; Exit; the high-score file must
# hold the name afterwards.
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
# "A Stall": stacks of five and four, three faces; "A Tower": a stack of five beside one
# tile, and one tile at the far end, so that a pair is always free.
"$helper" write-layout "$work/data/Layout/A Stall.slo" 9 5400000000000000
"$helper" write-layout "$work/data/Layout/A Tower.slo" 7 5100000000000001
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

# new_game ROW DIFFICULTY-ROW BEFORE: a game on the ROW-th layout of the list (from 0).
new_game() {
  click 398 207
  shot "new-game-$1" "$3" >/dev/null
  click 280 $((207 + 16 * $1))
  click 490 $((207 + 16 * $2))
  click 497 295
}

new_game 2 0 "$menu_again"        # A Tower, Novice
tower=$(shot tower "$menu_again")
# The top tile's face spans x 94..130, y 51..87 of the window; its marker would show its
# three grey frames from (98, 52). The grid alone takes this point for the row above.
click 112 54
selected="$work/tower-selected.png"
marked=""
for _ in $(seq 30); do
  import -window root "$selected"
  [ "$(convert "$selected" -format '%[pixel:p{98,52}] %[pixel:p{99,53}] %[pixel:p{100,54}]' info:)" = \
    "srgb(128,128,128) srgb(174,174,174) srgb(202,202,202)" ] && marked=yes && break
  sleep 0.2
done
[ -n "$marked" ] || fail "a click on the top of the five-high tile did not select it"
xdotool key --window "$window" F11
menu_tower=$(shot menu-tower "$selected")

# The message panel (window 208..585, 191..384) shows: black at its corners.
message_shown() {
  for at in "214 197" "578 197" "214 300"; do
    awk -v b="$(brightest_at "$1" $at)" 'BEGIN { exit !(b == 0) }' || return 1
  done
}
# A Stall at Master: when the tops differ, nothing can change after the deal or after the
# first tick (3.5 s); when they pair, F5 deals again.
new_game 1 2 "$menu_tower"
stalled=""
for _ in $(seq 12); do
  for _ in $(seq 9); do
    sleep 0.5
    import -window root "$work/stall.png"
    message_shown "$work/stall.png" && { stalled=yes; break; }
  done
  [ -n "$stalled" ] && break
  xdotool key --window "$window" F5
done
[ -n "$stalled" ] || fail "no deal of A Stall ended within one tick"
click 396 343                      # Ok: the table over the main menu, no name asked
lost_table=$(shot lost-table "$work/stall.png")
click 399 504
shot menu-last "$lost_table" >/dev/null

click 398 500                      # Exit
for _ in $(seq 50); do kill -0 "$game" 2>/dev/null || break; sleep 0.1; done
kill -0 "$game" 2>/dev/null && fail "the program did not end on Exit"
wait "$game" || fail "the program ended with an error"
game=""

"$helper" read-scores "$work/data/EditorGraphics.dat" >"$work/scores-after.txt"
grep -q '^Ada Lovelace 10$' "$work/scores-after.txt" || { cat "$work/scores-after.txt"; fail "the name is not in the high-score file"; }
echo "PASS"
