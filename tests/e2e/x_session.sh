# Shared by the end-to-end scripts: a private Xvfb, the real program in a copy of the data
# folder, screenshots and clicks. Source it with work set to a fresh folder; it exits 77
# (skipped) where Xvfb or a tool is missing.
for tool in Xvfb xdotool import convert compare; do
  command -v "$tool" >/dev/null || { echo "SKIPPED: $tool is not installed"; exit 77; }
done
cleanup() {
  [ -n "${game:-}" ] && kill "$game" 2>/dev/null || true
  [ -n "${xvfb:-}" ] && kill "$xvfb" 2>/dev/null || true
  [ -n "${KEEP_SHOTS:-}" ] && cp "$work"/*.png "$KEEP_SHOTS"/ 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

start_xvfb() {
  display=:$((100 + RANDOM % 400))
  Xvfb "$display" -screen 0 800x600x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
  xvfb=$!
  export DISPLAY=$display SDL_AUDIODRIVER=dummy
  for _ in $(seq 50); do xdotool getmouselocation >/dev/null 2>&1 && break; sleep 0.1; done
  xdotool getmouselocation >/dev/null 2>&1 || { echo "SKIPPED: Xvfb did not start"; exit 77; }
}

start_game() {  # start_game BINARY: runs it in $work/data, output to $work/game.log
  (cd "$work/data" && exec "$1") >"$work/game.log" 2>&1 &
  game=$!
  window=""
  for _ in $(seq 100); do
    window=$(xdotool search --name '^Quorvel$' 2>/dev/null | head -n 1) && [ -n "$window" ] && break
    sleep 0.1
  done
  [ -n "$window" ] || { echo "FAIL: no window appeared"; cat "$work/game.log"; exit 1; }
}

shot() {  # shot NAME [BEFORE]: a screenshot, taken once the screen differs from BEFORE (if given)
  local file="$work/$1.png"
  for _ in $(seq 40); do
    sleep 0.25
    import -window root "$file"
    if [ -z "${2:-}" ]; then not_black "$file" && break; else differs "$2" "$file" && break; fi
  done
  sleep 0.25
  import -window root "$file"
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
click() { xdotool mousemove --sync "$1" "$2" click 1; }
fail() { echo "FAIL: $*"; cat "$work/game.log"; exit 1; }
