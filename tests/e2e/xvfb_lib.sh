# Shared by the scripts that run the real program under Xvfb: sourced, not run.
# Needs $work (a scratch folder); sets $xvfb and $game, which cleanup_xvfb ends.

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
  Xvfb -displayfd 3 -screen 0 "$1x24" -br -nolisten tcp -noreset 3>"$work/display" >"$work/xvfb.log" 2>&1 &
  xvfb=$!
  for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
  [ -s "$work/display" ] || { echo "SKIPPED: Xvfb did not start"; exit 77; }
  export DISPLAY=:$(head -n 1 "$work/display")
  xdotool getmouselocation >/dev/null 2>&1 || { echo "SKIPPED: Xvfb did not answer"; exit 77; }
}

# start_game DATA_DIR [ARGUMENT...]: the program in the background, $game its process id,
# $window its window once it shows.
start_game() {
  local data=$1
  shift
  (cd "$data" && exec "$binary" "$@") >"$work/game.log" 2>&1 &
  game=$!
  window=""
  for _ in $(seq 100); do
    # This process's window: an ended program's window may still be listed for a moment.
    window=$(xdotool search --pid "$game" --name '^Quorvel$' 2>/dev/null | head -n 1) && [ -n "$window" ] && break
    sleep 0.1
  done
  [ -n "$window" ] || fail "no window appeared"
}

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
shot() {
  local file="$work/$1.png" previous="$work/$1-previous.png"
  for _ in $(seq 100); do
    import -window root "$file"
    if { [ -z "${2:-}" ] && [ "$(convert "$file" -format '%[fx:maxima]' info:)" != 0 ]; } ||
      { [ -n "${2:-}" ] && differs "$2" "$file"; }; then
      [ -f "$previous" ] && ! differs "$previous" "$file" && break
      cp "$file" "$previous"
    fi
    sleep 0.1
  done
  rm -f "$previous"
  echo "$file"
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
