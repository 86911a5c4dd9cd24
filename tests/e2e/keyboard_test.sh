#!/usr/bin/env bash
# The real program under Xvfb, played without a mouse: the main menu and the new-game dialog by
# keys, a layout of one pair; H frames the pair in orange, the arrow keys show the cursor and
# Space takes the pair, Alt+G then U switches the music off, the winner's name is typed on a
# Polish layout with AltGr letters (AltGr+L is "ł", AltGr+A is "ą") and the table is left with
# Enter. Sound is heard through SDL's disk audio driver: the menu's music sounds at
# the first start and not at the second, since the switch outlived the restart.
# Exits 77 (skipped) where Xvfb cannot start.
set -euo pipefail
binary=$(realpath "$1")
data=$2
helper=$3
source "$(dirname "$0")/xvfb_lib.sh"
require_tools Xvfb xdotool import convert compare python3 setxkbmap
work=$(mktemp -d)
trap cleanup_xvfb EXIT
cp -r "$data" "$work/data"
rm -f "$work/data/Settings.txt"
# "A Pair": one tile in column 1 and one in column 16 of the top row.
"$helper" write-layout "$work/data/Layout/A Pair.slo" 2 1000000000000001
"$helper" write-low-scores "$work/data/EditorGraphics.dat"

start_xvfb 800x600
# AltGr is the right Alt key that chooses the third level of the layout.
setxkbmap -display "$DISPLAY" pl || fail "the Polish layout cannot be set"
# The pointer rests in a corner, over no item of the main menu.
xdotool mousemove --sync 0 599
export SDL_AUDIODRIVER=disk
key() { for k in "$@"; do xdotool key --window "$window" "$k"; done; }
# Enter on the highlighted Exit, sent again while the program runs: on a loaded machine a key
# sent as the menu comes back was seen lost. The window may be gone before a key's release.
exit_by_enter() {
  local end=$((SECONDS + deadline))
  while ! has_ended && ((SECONDS < end)); do
    xdotool key --window "$window" Return 2>/dev/null || true
    wait_for 2 has_ended && break
  done
  wait_for_end
}
# peak FILE: the loudest 16-bit sample written to the disk driver's file so far, 0 without one.
peak() {
  python3 -c 'import array, os, sys
f = sys.argv[1]
a = array.array("h", open(f, "rb").read()[: os.path.getsize(f) // 2 * 2]) if os.path.exists(f) else []
print(max(map(abs, a), default=0))' "$1"
}

export SDL_DISKAUDIOFILE=$work/first.raw
start_game "$work/data"
menu=$(shot menu)
shown_at=$SECONDS
music_heard() { [ "$(peak "$1")" -gt 1000 ]; }
wait_for "$deadline" music_heard "$work/first.raw" || fail "the menu's music is not heard at the first start"
# Silence after the restart is listened for twice as long as the music took to sound here.
silence=$((2 * (SECONDS - shown_at) + 4))

key Down Return                     # New Game
dialog=$(shot new-game "$menu")
differs "$menu" "$dialog" || fail "Down and Enter did not open the new-game dialog"
key Down Tab Down Return            # "A Pair", Tab, Novice, Enter for Ok
board=$(shot_when board game_shown)
game_shown "$board" || fail "no board appeared"

# No tile can fall on a pair of one face: the game waits for the keys, however slow.
key alt+g u                         # the Game menu's Music: off

key h
# The marks last 2 s: looked for at once, not after the screen has settled, which takes
# longer than that on a loaded machine.
hint=$work/hint.png
hint_framed() {
  import -window root "$hint"
  [ "$(pixels_of "$hint" "rgb(255,170,0)")" -gt 500 ]
}
wait_for "$deadline" hint_framed || fail "H framed no pair"
key Down
cursor=$(shot cursor "$hint")
[ "$(pixels_of "$cursor" "rgb(0,230,255)")" -gt 100 ] || fail "the first arrow key showed no cursor"
key space Right space               # the pair taken: the game is won
won=$(shot_when won message_shown)
message_shown "$won" || fail "Space, Right and Space did not take the pair"
wait_for "$deadline" grep -qs '^music=off' "$work/data/Settings.txt" || fail "the music switch was not kept"
key Return                          # the win's message; the table asks for a name
naming=$(shot naming "$won")
key a ISO_Level3_Shift+l ISO_Level3_Shift+a b Return  # "ałąb" replaces the name offered
table=$(shot table "$naming")
differs "$naming" "$table" || fail "Enter did not end the naming"
key Return                          # the table's Ok
back=$(shot back-to-menu "$table")
differs "$table" "$back" || fail "Enter did not leave the table"
key Up                              # round to Exit
lit=$(shot exit-lit "$back")
differs "$back" "$lit" || fail "Up did not move the highlight"
exit_by_enter
"$helper" read-scores "$work/data/EditorGraphics.dat" >"$work/scores.txt"
# The pair's points fall with the seconds played, which a loaded machine stretches.
grep -qE '^ałąb [0-9]+$' "$work/scores.txt" ||
  { cat "$work/scores.txt"; fail "the pair taken by keys left no win named with AltGr letters in the table"; }

export SDL_DISKAUDIOFILE=$work/second.raw
start_game "$work/data"
again=$(shot menu-again)
sleep "$silence"
[ "$(peak "$work/second.raw")" -eq 0 ] || fail "the music sounds after the restart"
key Up
lit_again=$(shot exit-lit-again "$again")
differs "$again" "$lit_again" || fail "Up did not move the highlight after the restart"
exit_by_enter
echo "PASS"
