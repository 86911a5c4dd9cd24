# Shared by the scripts that run the real program under Xvfb: sourced, not run.
# Needs $work (a scratch folder); sets $xvfb and $game, which cleanup_xvfb ends.

require_tools() {
  for tool in "$@"; do
    command -v "$tool" >/dev/null || { echo "SKIPPED: $tool is not installed"; exit 77; }
  done
}

# start_xvfb WIDTHxHEIGHT: a fresh server on a free-looking display, exported as DISPLAY.
start_xvfb() {
  local display=:$((100 + RANDOM % 400))
  Xvfb "$display" -screen 0 "$1x24" -br -nolisten tcp >"$work/xvfb.log" 2>&1 &
  xvfb=$!
  export DISPLAY=$display
  for _ in $(seq 50); do xdotool getmouselocation >/dev/null 2>&1 && break; sleep 0.1; done
  xdotool getmouselocation >/dev/null 2>&1 || { echo "SKIPPED: Xvfb did not start"; exit 77; }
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
    window=$(xdotool search --name '^Quorvel$' 2>/dev/null | head -n 1) && [ -n "$window" ] && break
    sleep 0.1
  done
  [ -n "$window" ] || fail "no window appeared"
}

cleanup_xvfb() {
  [ -n "${game:-}" ] && kill "$game" 2>/dev/null
  [ -n "${xvfb:-}" ] && kill "$xvfb" 2>/dev/null
  [ -n "${KEEP_SHOTS:-}" ] && cp "$work"/*.png "$KEEP_SHOTS"/ 2>/dev/null
  rm -rf "$work"
}

fail() {
  echo "FAIL: $*"
  cat "$work/game.log" 2>/dev/null
  exit 1
}

# brightest_at FILE X Y: the largest of the pixel's three channels, 0 to 1.
brightest_at() {
  convert "$1" -format "%[fx:max(max(p{$2,$3}.r,p{$2,$3}.g),p{$2,$3}.b)]" info:
}

# shot NAME [BEFORE]: a screenshot, taken once the screen is not black or, given BEFORE,
# once it differs from it.
shot() {
  local file="$work/$1.png"
  for _ in $(seq 40); do
    sleep 0.25
    import -window root "$file"
    if [ -z "${2:-}" ]; then
      [ "$(convert "$file" -format '%[fx:maxima]' info:)" != 0 ] && break
    else
      differs "$2" "$file" && break
    fi
  done
  sleep 0.25
  import -window root "$file"
  echo "$file"
}

# differs A B: more than 1000 pixels differ (compare may print the count as 1.5e+06).
differs() {
  local pixels
  pixels=$(compare -metric AE "$1" "$2" null: 2>&1 || true)
  awk -v n="$pixels" 'BEGIN { exit !(n + 0 > 1000) }'
}
