#!/usr/bin/env bash
# The real program under Xvfb: a layout with a stack 9 high, chosen in the new-game dialog,
# is refused in a message box drawn inside the window (its title band is seen on the
# screen and its text on standard error); Enter closes it, and the program goes on: Cancel
# leads back to the main menu and Exit ends it cleanly. Then a FIFO planted as the
# high-score file is reported in a box at start-up instead of freezing it, and SIGTERM while
# that box shows ends the program at once, writing the table as its end does.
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
"$helper" write-layout "$work/data/Layout/A Tower.slo" 9 9000000000000000

start_xvfb 800x600
export SDL_AUDIODRIVER=dummy
start_game "$work/data"
band_pixels() { pixels_of "$1" "rgb(60,50,30)"; }  # the message box's title colour

menu=$(shot menu)
click 398 207                      # New Game
dialog=$(shot new-game "$menu")
click 280 207                      # the first layout: "A Tower"
click 490 207                      # Novice
chosen=$(shot chosen "$dialog")
click 497 295                      # Ok: the layout is refused
box=$(shot message-box "$chosen")
[ "$(band_pixels "$box")" -gt 2000 ] || fail "no message box on the screen"
grep -q "A Tower.slo cannot be played" "$work/game.log" || fail "the refusal is not on standard error"

xdotool key --window "$window" Return
closed=$(shot box-closed "$box")
[ "$(band_pixels "$closed")" -eq 0 ] || fail "Enter left the box on the screen"
differs "$chosen" "$closed" && fail "the dialog is not back as it was"

click 497 355                      # Cancel: back to the main menu
back=$(shot back-to-menu "$closed")
differs "$closed" "$back" || fail "the program did not go on after the box"
click 398 500                      # Exit
wait_for_end

rm "$work/data/EditorGraphics.dat"
mkfifo "$work/data/EditorGraphics.dat"
start_game "$work/data"
fifo_box=$(shot fifo-box)
wait_for "$deadline" grep -q "EditorGraphics.dat is a FIFO" "$work/game.log" || fail "the FIFO is not reported"
[ "$(band_pixels "$fifo_box")" -gt 2000 ] || fail "no message box for the FIFO"
kill -TERM "$game"
wait_for_end "SIGTERM under the box did not end the program"
[ -f "$work/data/EditorGraphics.dat" ] && [ ! -p "$work/data/EditorGraphics.dat" ] ||
  fail "the table was not written at the end"
echo "PASS"
