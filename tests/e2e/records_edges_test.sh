#!/usr/bin/env bash
# The real program under Xvfb keeps every high-score entry at the edges: the lock file held
# by another program (the table still answers at once and the entry is written), the lock
# file planted as a FIFO (replaced by the program's own), a table larger than it may hold
# (kept aside under a name of its own, never wiped), and SIGHUP while a name is typed (the
# program ends as on SIGTERM, and the entry takes the typed name).
# Exits 77 (skipped) where Xvfb cannot start.
set -euo pipefail
binary=$(realpath "$1")
data=$2
helper=$3
source "$(dirname "$0")/xvfb_lib.sh"
require_tools Xvfb xdotool import convert compare flock
work=$(mktemp -d)
# The lock's holder goes too; the cleanup still sees how the test ended.
trap 'ended=$?; [ -n "${holder:-}" ] && kill "$holder" 2>/dev/null; (exit $ended); cleanup_xvfb' EXIT
cp -r "$data" "$work/data"
table="$work/data/EditorGraphics.dat"
lock="$work/data/EditorGraphics.lock"
"$helper" write-layout "$work/data/Layout/A Pair.slo" 2 1000000000000001
"$helper" write-low-scores "$table"
start_xvfb 800x600
export SDL_AUDIODRIVER=dummy

# win_and_type NAME: a new game on "A Pair", its pair taken, and NAME typed in the table;
# leaves $naming, the screen with the name typed.
win_and_type() {
  local menu won
  menu=$(shot "menu-$1")
  click 398 207                    # New Game
  shot "new-game-$1" "$menu" >/dev/null
  click 280 207                    # "A Pair"
  click 490 207                    # Novice
  click 497 295                    # Ok
  # At once behind Ok, where the clicks queue; no tile can fall on the pair, so none is lost.
  click 100 80
  click 700 80
  won=$(shot_when "won-$1" message_shown)
  message_shown "$won" || fail "the pair was not taken"
  click 396 343                    # Ok of the message panel: the table asks for a name
  shot "asking-$1" "$won" >/dev/null
  xdotool key --window "$window" ctrl+a
  xdotool type --window "$window" --delay 50 "$1"
  naming=$(shot "naming-$1" "$won")
}

# has_entry NAME: the table's file holds NAME, waited for up to the deadline.
has_entry() { wait_for "$deadline" table_holds "$1"; }
table_holds() { "$helper" read-scores "$table" 2>/dev/null | grep -q "^$1 "; }

ends() { wait_for_end "$1 did not end the program"; }

# The lock held by another program for the whole run.
# The holder is the sleeping process itself, so that killing it releases the lock.
(
  exec 9>>"$lock"
  flock 9
  exec sleep 600
) &
holder=$!
lock_held() { ! flock -n "$lock" true; }
wait_for "$deadline" lock_held || fail "the lock's holder did not take it"
start_game "$work/data"
win_and_type Held
xdotool key --window "$window" Return
table_shown=$(shot table-held "$naming")
differs "$naming" "$table_shown" || fail "the table did not answer while the lock was held"
has_entry Held || fail "the entry was not written while another program held the lock"
kill "$holder"
holder=""
click 399 504                      # Ok of the table: back to the main menu

# SIGHUP while a name is typed.
win_and_type Hangup
kill -HUP "$game"
ends SIGHUP
has_entry Hangup || fail "the name typed when SIGHUP came was not kept"

# The lock file a FIFO, and the table larger than 1 MiB.
rm -f "$lock"
mkfifo "$lock"
cp "$table" "$work/good.dat"
head -c 1100000 /dev/zero | tr '\0' 'x' >>"$table"
cp "$table" "$work/oversized.dat"
start_game "$work/data"
wait_for "$deadline" grep -q "larger than 1 MiB" "$work/game.log" || fail "the oversized table is not reported"
xdotool key --window "$window" Return  # closes the box
win_and_type Fifo
xdotool key --window "$window" Return
has_entry Fifo || fail "the entry was not written past the FIFO and the oversized table"
[ -f "$lock" ] && [ ! -p "$lock" ] || fail "the FIFO at the lock file's name was not replaced"
kept=$(ls "$work/data" | grep '^EditorGraphics.dat.' || true)
[ -n "$kept" ] || fail "the oversized table was not kept aside"
cmp -s "$work/oversized.dat" "$work/data/$kept" || fail "the table kept aside is not the old one"
grep -q "It is kept as $work/data/$kept" "$work/game.log" ||
  fail "the message does not say where the old table is kept"
xdotool key --window "$window" Return  # closes that message
click 399 504                      # Ok of the table
shot "menu-end" >/dev/null
click 398 500                      # Exit
ends Exit
echo "PASS"
