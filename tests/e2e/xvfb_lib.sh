# Shared by the scripts that run the real program under Xvfb: sourced, not run.
# Needs $work (a scratch folder); sets $xvfb and $game, which cleanup_xvfb ends.

# How long a step may take before it counts as failed. Generous: beside other work, and in the
# sanitizer build, what takes a moment on an idle machine has been seen to take many seconds.
# Each wait ends as soon as its outcome shows, so the deadline costs nothing when all is well.
deadline=${QUORVEL_E2E_DEADLINE:-90}

# wait_for SECONDS COMMAND...: runs COMMAND until it succeeds; fails once SECONDS have passed.
wait_for() {
  local end=$((SECONDS + $1))
  shift
  until "$@"; do
    ((SECONDS < end)) || return 1
    sleep 0.1
  done
}

require_tools() {
  for tool in "$@"; do
    command -v "$tool" >/dev/null || { echo "SKIPPED: $tool is not installed"; exit 77; }
  done
}

# start_xvfb WIDTHxHEIGHT: a fresh server, exported as DISPLAY. The server picks a free display
# itself and names it (-displayfd), so tests that run side by side never share one. Without
# -noreset it would reset when its last client leaves, such as the check below, and refuse
# the program if it connected just then.
start_xvfb() {
  # A second server of the same test must not be taken for the first, which named its display
  # in the same file: the file is made afresh before the server starts.
  rm -f "$work/display"
  Xvfb -displayfd 3 -screen 0 "$1x24" -br -nolisten tcp -noreset 3>"$work/display" >"$work/xvfb.log" 2>&1 &
  xvfb=$!
  wait_for "$deadline" test -s "$work/display" || { echo "SKIPPED: Xvfb did not start"; exit 77; }
  export DISPLAY=:$(head -n 1 "$work/display")
  wait_for "$deadline" xvfb_answers || { echo "SKIPPED: Xvfb did not answer"; exit 77; }
}

xvfb_answers() { xdotool getmouselocation >/dev/null 2>&1; }

# start_game DATA_DIR [ARGUMENT...]: the program in the background, $game its process id,
# $window its window once it shows.
start_game() {
  local data=$1
  shift
  (cd "$data" && exec "$binary" "$@") >"$work/game.log" 2>&1 &
  game=$!
  window=""
  wait_for "$deadline" find_window || fail "no window appeared"
}

# This process's window: an ended program's window may still be listed for a moment.
find_window() {
  window=$(xdotool search --pid "$game" --name '^Quorvel$' 2>/dev/null | head -n 1) && [ -n "$window" ]
}

# wait_for_end [WHAT-FAILED]: the program has ended, and without an error.
wait_for_end() {
  wait_for "$deadline" has_ended || fail "${1:-the program did not end on Exit}"
  wait "$game" || fail "the program ended with an error"
  game=""
}
has_ended() { ! kill -0 "$game" 2>/dev/null; }

# On a failure, of a check or of a command, the program's and the server's logs are shown.
# Every step runs even when one fails (a program that has already ended), and the server is
# waited for: a server that outlived its test, or one still ending when the next test's
# server takes its display number, would leave that test without a display.
cleanup_xvfb() {
  local status=$?
  set +e
  if [ "$status" -ne 0 ] && [ "$status" -ne 77 ]; then
    cat "$work/game.log" 2>/dev/null
    sed 's/^/Xvfb: /' "$work/xvfb.log" 2>/dev/null
  fi
  [ -n "${game:-}" ] && kill "$game" 2>/dev/null
  if [ -n "${xvfb:-}" ]; then
    kill "$xvfb" 2>/dev/null
    wait "$xvfb" 2>/dev/null
  fi
  [ -n "${KEEP_SHOTS:-}" ] && cp "$work"/*.png "$KEEP_SHOTS"/ 2>/dev/null
  rm -rf "$work"
}

# The program's and the server's logs follow, from cleanup_xvfb.
fail() {
  echo "FAIL: $*"
  exit 1
}

# brightest_at FILE X Y: the largest of the pixel's three channels, 0 to 1.
brightest_at() {
  convert "$1" -format "%[fx:max(max(p{$2,$3}.r,p{$2,$3}.g),p{$2,$3}.b)]" info:
}

# pixels_of FILE COLOUR: how many pixels have exactly that colour, such as "rgb(255,170,0)".
pixels_of() {
  convert "$1" -fill black +opaque "$2" -fill white -opaque "$2" -format '%[fx:round(mean*w*h)]' info:
}

# shot NAME [BEFORE]: a screenshot once the screen is drawn (not black or, given BEFORE,
# different from it) and has settled (two pictures in a row alike); the last one taken if
# that never comes.
shot() { shot_when "$1" drawn "${2:-}"; }
drawn() {
  if [ -z "$1" ]; then
    [ "$(convert "$2" -format '%[fx:maxima]' info:)" != 0 ]
  else
    differs "$1" "$2"
  fi
}

# shot_when NAME TEST [ARGUMENT...]: a screenshot once `TEST ARGUMENT... FILE` holds of it and
# the screen has settled; the last one taken once the deadline has passed.
shot_when() {
  local file="$work/$1.png" previous="$work/$1-previous.png" end=$((SECONDS + deadline))
  shift
  while :; do
    import -window root "$file"
    if "$@" "$file"; then
      [ -f "$previous" ] && ! differs "$previous" "$file" && break
      cp "$file" "$previous"
    fi
    ((SECONDS < end)) || break
    sleep 0.1
  done
  rm -f "$previous"
  echo "$file"
}

# game_shown FILE: the game window shows, known by its grey menu bar.
game_shown() {
  [ "$(convert "$1" -format '%[pixel:p{300,8}] %[pixel:p{700,8}]' info:)" = \
    "srgb(212,208,200) srgb(212,208,200)" ]
}

# message_shown FILE: the game window's message panel (208..585, 191..384) shows: black at its
# corners, over the game window.
message_shown() {
  game_shown "$1" || return 1
  for at in "214 197" "578 197" "214 300"; do
    awk -v b="$(brightest_at "$1" $at)" 'BEGIN { exit !(b == 0) }' || return 1
  done
}

# point X Y: the pointer moved there. With --sync, xdotool waits up to 15 s for the pointer
# to leave where it is, so it is asked only when the pointer is elsewhere.
point() {
  local X Y SCREEN WINDOW
  eval "$(xdotool getmouselocation --shell)"
  [ "$X,$Y" = "$1,$2" ] || xdotool mousemove --sync "$1" "$2"
}

click() { point "$1" "$2" && xdotool click 1; }

# differs A B: more than 1000 pixels differ (compare may print the count as 1.5e+06).
differs() {
  local pixels
  pixels=$(compare -metric AE "$1" "$2" null: 2>&1 || true)
  awk -v n="$pixels" 'BEGIN { exit !(n + 0 > 1000) }'
}
