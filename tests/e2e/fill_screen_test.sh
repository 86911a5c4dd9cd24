#!/usr/bin/env bash
# On a 1920 x 1080 screen, which has no 800 x 600 mode, the main menu fills the screen's
# height, centred between black borders, and a click where "New game" is shown opens the
# new-game dialog. A wrong argument gets the usage line.
# Exits 77 (skipped) where Xvfb cannot start.
set -uo pipefail
binary=$(realpath "$1")
data=$2
source "$(dirname "$0")/xvfb_lib.sh"
work=$(mktemp -d)
trap cleanup_xvfb EXIT

"$binary" --full-screen 2>"$work/usage"
status=$?
[ "$status" -eq 2 ] && [ "$(cat "$work/usage")" = "usage: quorvel [--window]" ] ||
  fail "a wrong argument gave status $status and: $(cat "$work/usage")"

require_tools Xvfb xdotool import convert compare
cp -r "$data" "$work/data"
start_xvfb 1920x1080
export SDL_AUDIODRIVER=none
start_game "$work/data"
menu=$(shot menu)

# The 800 x 600 picture at 1.8 times: 1440 x 1080 from x = 240.
for point in "120 540" "239 10" "1680 1070" "1900 540"; do
  [ "$(brightest_at "$menu" $point)" = 0 ] || fail "the border at $point is not black"
done
for point in "241 1" "241 1078" "1678 1" "1678 1078" "960 540"; do
  [ "$(brightest_at "$menu" $point)" != 0 ] || fail "the picture does not reach $point"
done

xdotool mousemove --sync 956 373
pointed=$(shot pointed "$menu")
differs "$menu" "$pointed" || fail "pointing at New game highlights nothing"
xdotool click 1
dialog=$(shot new-game "$pointed")
differs "$pointed" "$dialog" || fail "the click on New game opened nothing"
echo "PASS"
