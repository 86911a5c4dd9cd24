#!/usr/bin/env bash
# The real program under Xvfb, played with xdotool: the main menu, a new game on a layout
# of one pair, the pair clicked away, the win, a name typed into the high-score table,
# F11 back to the menu, Exit; the high-score file must hold the name afterwards.
# Exits 77 (skipped) where Xvfb cannot start.
set -euo pipefail
binary=$1
data=$2
helper=$3
for tool in Xvfb xdotool import convert compare; do
  command -v "$tool" >/dev/null || { echo "SKIPPED: $tool is not installed"; exit 77; }
done
work=$(mktemp -d)
cleanup() {
  [ -n "${game:-}" ] && kill "$game" 2>/dev/null || true
  [ -n "${xvfb:-}" ] && kill "$xvfb" 2>/dev/null || true
  [ -n "${KEEP_SHOTS:-}" ] && cp "$work"/*.png "$KEEP_SHOTS"/ 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
cp -r "$data" "$work/data"
# "A Pair": one tile in column 1 and one in column 16 of the top row; a count of 2 deals kind 1 twice.
"$helper" write-layout "$work/data/Layout/A Pair.slo" 2 1000000000000001
"$helper" write-low-scores "$work/data/EditorGraphics.dat"

display=:$((100 + RANDOM % 400))
Xvfb "$display" -screen 0 800x600x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb=$!
export DISPLAY=$display SDL_AUDIODRIVER=dummy
for _ in $(seq 50); do xdotool getmouselocation >/dev/null 2>&1 && break; sleep 0.1; done
xdotool getmouselocation >/dev/null 2>&1 || { echo "SKIPPED: Xvfb did not start"; exit 77; }

(cd "$work/data" && exec "$binary") >"$work/game.log" 2>&1 &
game=$!
window=""
for _ in $(seq 100); do
  window=$(xdotool search --name '^Quorvel$' 2>/dev/null | head -n 1) && [ -n "$window" ] && break
  sleep 0.1
done
[ -n "$window" ] || { echo "FAIL: no window appeared"; cat "$work/game.log"; exit 1; }

shot() {  # shot NAME [BEFORE]: a screenshot once the screen is drawn (not black, or no longer
          # BEFORE if given) and has settled (two pictures in a row alike); the last taken on timeout
  local file="$work/$1.png" previous="$work/$1-previous.png"
  for _ in $(seq 100); do
    import -window root "$file"
    if { [ -z "${2:-}" ] && not_black "$file"; } || { [ -n "${2:-}" ] && differs "$2" "$file"; }; then
      [ -f "$previous" ] && ! differs "$previous" "$file" && break
      cp "$file" "$previous"
    fi
    sleep 0.1
  done
  echo "$file"
}
differs() {  # differs A B: the two pictures are not the same
  local pixels
  pixels=$(compare -metric AE "$1" "$2" null: 2>&1 || true)
  [ "${pixels%%.*}" -gt 1000 ]
}
not_black() {
  local brightest
  brightest=$(convert "$1" -colorspace Gray -format '%[fx:maxima]' info:)
  awk -v b="$brightest" 'BEGIN { exit !(b > 0.1) }'
}
# With --sync, xdotool waits up to 15 s for the pointer to leave where it is: it must not be
# asked to move where it already is.
point() {
  local X Y SCREEN WINDOW
  eval "$(xdotool getmouselocation --shell)"
  [ "$X,$Y" = "$1,$2" ] || xdotool mousemove --sync "$1" "$2"
}
click() { point "$1" "$2" && xdotool click 1; }
fail() { echo "FAIL: $*"; cat "$work/game.log"; exit 1; }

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
