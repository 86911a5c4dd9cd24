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
# tile, and stacks of four at the far end, enough tiles that the game is lost only at the
# eighth drop (84 s at Novice), however slowly a loaded machine shows the board.
"$helper" write-layout "$work/data/Layout/A Stall.slo" 9 5400000000000000
"$helper" write-layout "$work/data/Layout/A Tower.slo" 34 5100000004444444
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
# The pair is clicked at once: the clicks queue behind Ok. No tile can fall on a pair of one
# face, so the game waits for them however long a loaded machine takes.
click 100 80                       # column 1, row 1 (the menu bar takes 19 rows)
click 700 80                       # column 16, row 1
won=$(shot_when won message_shown)
message_shown "$won" || fail "the pair was not taken"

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
board_again=$(shot_when board-again game_shown)
game_shown "$board_again" || fail "no board appeared again"
xdotool key --window "$window" F11
menu_again=$(shot menu-again "$board_again")
not_black "$menu_again" || fail "F11 left a black screen"

# new_game ROW DIFFICULTY-ROW BEFORE: a game on the ROW-th layout of the list (from 0); prints
# the screenshot of its board.
new_game() {
  click 398 207
  shot "new-game-$1" "$3" >/dev/null
  click 280 $((207 + 16 * $1))
  click 490 $((207 + 16 * $2))
  click 497 295
  local board
  board=$(shot_when "board-$1" game_shown)
  game_shown "$board" || fail "no board of layout $1 appeared"
  echo "$board"
}

tower=$(new_game 2 0 "$menu_again")  # A Tower, Novice
# The top tile's face spans x 94..130, y 51..87 of the window; its marker would show its
# three grey frames from (98, 52). The grid alone takes this point for the row above.
click 112 54
selected="$work/tower-selected.png"
marker_pixels() {
  convert "$selected" -format '%[pixel:p{98,52}] %[pixel:p{99,53}] %[pixel:p{100,54}]' info:
}
tower_marked() {
  import -window root "$selected"
  [ "$(marker_pixels)" = "srgb(128,128,128) srgb(174,174,174) srgb(202,202,202)" ]
}
wait_for "$deadline" tower_marked ||
  fail "a click on the top of the five-high tile did not select it (the marker reads $(marker_pixels))"
xdotool key --window "$window" F11
menu_tower=$(shot menu-tower "$selected")

# A Stall at Master: when the tops differ, nothing can change after the deal or after the
# first tick (3.5 s), and the message shows before the second (7 s); when they pair, F5 deals
# again.
new_game 1 2 "$menu_tower" >/dev/null
stall_shown() {
  import -window root "$work/stall.png"
  message_shown "$work/stall.png"
}
stalled=""
for _ in $(seq 12); do
  wait_for 6 stall_shown && stalled=yes && break
  xdotool key --window "$window" F5
done
[ -n "$stalled" ] || fail "no deal of A Stall ended within one tick"
click 396 343                      # Ok: the table over the main menu, no name asked
lost_table=$(shot lost-table "$work/stall.png")
click 399 504
shot menu-last "$lost_table" >/dev/null

click 398 500                      # Exit
wait_for_end

"$helper" read-scores "$work/data/EditorGraphics.dat" >"$work/scores-after.txt"
# The pair's points fall with the seconds played, which a loaded machine stretches.
grep -qE '^Ada Lovelace [0-9]+$' "$work/scores-after.txt" || { cat "$work/scores-after.txt"; fail "the name is not in the high-score file"; }
echo "PASS"
