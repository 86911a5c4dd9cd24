#!/usr/bin/env bash
# The real program under Xvfb: three games (a win on a layout of one pair, two losses on a
# layout that stalls) shown in the statistics from the high-score table, the best named under
# the end message; then a game number typed in twice deals the same board both times, and
# another deal between them a different one. KEEP_SHOTS=folder keeps the screenshots.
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
"$helper" write-layout "$work/data/Layout/A Pair.slo" 2 1000000000000001
"$helper" write-layout "$work/data/Layout/A Stall.slo" 9 5400000000000000
"$helper" write-low-scores "$work/data/EditorGraphics.dat"
stalling=$("$helper" stalling-number "$work/data/Layout/A Stall.slo" 3)

start_xvfb 800x600
export SDL_AUDIODRIVER=dummy
start_game "$work/data"
key() { xdotool key --window "$window" "$@"; }

# new_game ROW DIFFICULTY-ROW BEFORE [NUMBER]: a game on the ROW-th layout of the list (from
# 0), its number typed in the dialog's box where one is given.
new_game() {
  click 398 207
  shot "new-game-$1-$2" "$3" >/dev/null
  click 280 $((207 + 16 * $1))
  click 490 $((207 + 16 * $2))
  if [ -n "${4:-}" ]; then
    click 494 428
    xdotool type --window "$window" --delay 50 "$4"
  fi
  click 497 295
}
# A Stall at Master, dealt by its number as a game that is lost within its first tick.
lose_a_stall() {
  new_game 1 2 "$1" "$stalling"
  message_shown "$(shot_when "$2" message_shown)" || fail "game $stalling of A Stall did not end"
  click 396 343                      # Ok: the table, no name asked
}

menu=$(shot menu)
new_game 0 0 "$menu"               # A Pair, Novice
board=$(shot board "$menu")
click 100 80
click 700 80
won=$(shot won "$board")
click 396 343                      # Ok: the table asks for a name
naming=$(shot naming "$won")
xdotool type --window "$window" --delay 50 "Ada"
key Return
table=$(shot table "$naming")
click 399 504                      # Ok of the table: the main menu
back=$(shot back "$table")

lose_a_stall "$back" lost-first
table=$(shot lost-table-first "$work/lost-first.png")
click 399 504
back=$(shot back-again "$table")
lose_a_stall "$back" lost-second
table=$(shot lost-table-second "$work/lost-second.png")

key s                              # the statistics, over the table
statistics=$(shot statistics "$table")
differs "$table" "$statistics" || fail "S on the high-score table did not show the statistics"
key Escape
back_to_table=$(shot back-to-table "$statistics")
differs "$statistics" "$back_to_table" || fail "Escape did not leave the statistics"
click 669 504                      # the table's Statistics button
by_button=$(shot statistics-by-button "$back_to_table")
differs "$statistics" "$by_button" && fail "the Statistics button showed something else"
key Return
shot back-to-table-again "$by_button" >/dev/null

# The file's rows, without their line ends: played, won, stalled and the best score checked.
rows=$(tr -d '\r' <"$work/data/Statistics.txt")
has_row() { awk -F'\t' "$1 { found = 1 } END { exit !found }" <<<"$rows"; }
has_row '$13 == "A Pair" && $3 == 1 && $4 == 1 && $8 == 10' ||
  { echo "$rows"; fail "the won game is not in the statistics"; }
has_row '$13 == "A Stall" && $3 == 2 && $4 == 0 && $6 == 2' ||
  { echo "$rows"; fail "the two lost games are not in the statistics"; }

# board_shot NAME BEFORE: the board (window rows 50..539, clear of the moving drop bar and of
# the comment line) once it differs from BEFORE's and has settled.
board_shot() {
  local file="$work/$1.png" previous="$work/$1-previous.png"
  for _ in $(seq 100); do
    import -window root -crop 800x490+0+50 +repage "$file"
    if differs "$2" "$file"; then
      [ -f "$previous" ] && ! differs "$previous" "$file" && break
      cp "$file" "$previous"
    fi
    sleep 0.1
  done
  rm -f "$previous"
  echo "$file"
}
play_number() {
  key alt+g p
  xdotool type --window "$window" --delay 50 "$1"
  key Return
}

click 399 504
menu=$(shot menu-for-numbers "$table")
new_game 2 0 "$menu"               # Arena, Novice
convert -size 800x490 xc:black "$work/blank.png"
dealt=$(board_shot dealt "$work/blank.png")
play_number 48213
first=$(board_shot number-first "$dealt")
key F5                             # Restart: another number
other=$(board_shot number-other "$first")
differs "$first" "$other" || fail "F5 dealt the same board again"
play_number 48213
again=$(board_shot number-again "$other")
differs "$first" "$again" && fail "game 48213 dealt a different board the second time"
convert "$first" "$again" +append "$work/number-side-by-side.png"
echo "PASS"
