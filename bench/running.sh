#!/usr/bin/env bash
# A running game on large screens, one run beside GNOME Mahjongg on the same screen: the
# share of one core while the main menu waits, while a game runs on Arena at Novice (the drop
# bar moving) and while it is paused, as process CPU time over a stretch of seconds, and
# resident memory (with its peak). Quorvel with its music and without sound, which shows
# what the music costs. Screens of 800x600, 1920x1080 and 3840x2160 under Xvfb.
# Usage: bench/running.sh BUILD_DIR   (RUNNING_SECONDS, default 60; RUNNING_SCREENS)
set -uo pipefail
build=$(cd "${1:-build}" && pwd)
source_dir=$(cd "$(dirname "$0")/.." && pwd)
binary=$build/quorvel
seconds=${RUNNING_SECONDS:-60}
screens=${RUNNING_SCREENS:-"800x600 1920x1080 3840x2160"}
for tool in Xvfb xdotool; do
  command -v "$tool" >/dev/null || { echo "running-game benchmark skipped: $tool is not installed"; exit 0; }
done

work=$(mktemp -d)
server=""
program=""
cleanup() {
  [ -n "$program" ] && kill "$program" 2>/dev/null
  [ -n "$server" ] && kill "$server" 2>/dev/null
  [ -n "${bus:-}" ] && kill "$bus" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
cp -r "$source_dir/data" "$work/data"
source "$source_dir/bench/process_lib.sh"
private_home

start_display() {
  [ -n "$server" ] && { kill "$server" 2>/dev/null; wait "$server" 2>/dev/null; }
  rm -f "$work/display"
  Xvfb -displayfd 3 -screen 0 "$1x24" -br -nolisten tcp -noreset 3>"$work/display" >"$work/xvfb.log" 2>&1 &
  server=$!
  for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
  export DISPLAY=:$(head -n 1 "$work/display")
}
wait_window() {  # wait_window NAME: the id of the first window of that name, within 30 s
  for _ in $(seq 300); do
    local id
    id=$(xdotool search --name "$1" 2>/dev/null | head -n 1)
    [ -n "$id" ] && { echo "$id"; return; }
    sleep 0.1
  done
}
stop() {
  [ -z "$program" ] && return
  kill "$program" 2>/dev/null
  for _ in $(seq 50); do kill -0 "$program" 2>/dev/null || break; sleep 0.1; done
  kill -9 "$program" 2>/dev/null
  program=""
}

# click X Y: a click at a point of the 800 x 600 plane, placed as the game fits it on this screen.
click() {
  read -r width height < <(xdotool getdisplaygeometry)
  awk -v x="$1" -v y="$2" -v w="$width" -v h="$height" 'BEGIN {
    s = w / 800 < h / 600 ? w / 800 : h / 600
    printf "%d %d\n", (w - 800 * s) / 2 + (x + 0.5) * s, (h - 600 * s) / 2 + (y + 0.5) * s }' |
    { read -r px py; xdotool mousemove --sync "$px" "$py" click 1; }
  sleep 1
}

quorvel() {  # quorvel AUDIO_DRIVER: one Quorvel run on this screen: "idle running paused rss peak"
  cd "$work/data" || return
  SDL_AUDIODRIVER=$1 "$binary" >>"$work/quorvel.log" 2>&1 &
  program=$!
  [ -n "$(wait_window '^Quorvel$')" ] || { echo "- - - - -"; stop; return; }
  sleep 2
  local idle
  idle=$(cpu_percent "$program" "$seconds")
  click 398 207                 # New game
  click 280 207 && click 490 207  # Arena, Novice
  click 497 295                 # Ok: the game runs
  local running paused
  running=$(cpu_percent "$program" "$seconds")
  xdotool key --window "$(wait_window '^Quorvel$')" F6 && sleep 1
  paused=$(cpu_percent "$program" "$seconds")
  echo "$idle $running $paused $(rss_mib "$program") $(peak_mib "$program")"
  stop
}

gnome() {  # GNOME Mahjongg on this screen, its clock running: "- running - rss peak"
  [ -x /usr/games/gnome-mahjongg ] || { echo "- - - - -"; return; }
  /usr/games/gnome-mahjongg >>"$work/gnome.log" 2>&1 &
  program=$!
  [ -n "$(wait_window 'Mahjongg')" ] || { echo "- - - - -"; stop; return; }
  sleep 3
  echo "- $(cpu_percent "$program" "$seconds") - $(rss_mib "$program") $(peak_mib "$program")"
  stop
}

format='%-12s %-22s %14s %12s %11s %13s %11s\n'
# shellcheck disable=SC2059
printf "$format" screen program "menu idle (%)" "running (%)" "paused (%)" "memory (MiB)" "peak (MiB)"
for screen in $screens; do
  start_display "$screen"
  # shellcheck disable=SC2059,SC2046
  printf "$format" "$screen" "Quorvel, music" $(quorvel dummy)
  # shellcheck disable=SC2059,SC2046
  printf "$format" "$screen" "Quorvel, no sound" $(quorvel none)
  # shellcheck disable=SC2059,SC2046
  printf "$format" "$screen" "GNOME Mahjongg" $(gnome)
done
echo "CPU as process time over $seconds s, one core = 100 %; load: $(cut -d' ' -f1-3 /proc/loadavg)"
