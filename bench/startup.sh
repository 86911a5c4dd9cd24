#!/usr/bin/env bash
# Start-up of the real program under Xvfb (800x600x24), side by side with the genre's other
# programs where their Debian packages are installed: launch to the first drawn frame,
# resident memory 5 s after start (2 s after the first frame if that comes later), CPU while
# idle at the first screen and, for Quorvel, with a game paused. Quorvel also on a 1920x1080
# screen, which has no 800 x 600 mode, so that its picture is scaled to fill it. Medians of 3
# runs, and the ratios.
# Usage: bench/startup.sh BUILD_DIR
set -uo pipefail
build=$(cd "${1:-build}" && pwd)
source_dir=$(cd "$(dirname "$0")/.." && pwd)
binary=$build/quorvel
probe=$build/bench/quorvel_first_frame_probe
runs=${STARTUP_RUNS:-3}
for tool in Xvfb xdotool; do
  command -v "$tool" >/dev/null || { echo "startup benchmark skipped: $tool is not installed"; exit 0; }
done

work=$(mktemp -d)
servers=()
cleanup() {
  [ -n "${program:-}" ] && kill "$program" 2>/dev/null
  for server in "${servers[@]}"; do
    kill "$server" 2>/dev/null
    wait "$server" 2>/dev/null
  done
  [ -n "${bus:-}" ] && kill "$bus" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
cp -r "$source_dir/data" "$work/data"
source "$source_dir/bench/process_lib.sh"
private_home

# start_display WIDTHxHEIGHT: a fresh X server of that size; sets $display to its name.
start_display() {
  Xvfb -displayfd 3 -screen 0 "$1x24" -br -nolisten tcp -noreset 3>"$work/display-$1" >"$work/xvfb-$1.log" 2>&1 &
  servers+=($!)
  for _ in $(seq 50); do [ -s "$work/display-$1" ] && break; sleep 0.1; done
  [ -s "$work/display-$1" ] || { echo "startup benchmark skipped: Xvfb did not start"; exit 0; }
  display=:$(head -n 1 "$work/display-$1")
}
start_display 1920x1080
wide_display=$display
start_display 800x600
export DISPLAY=$display
median() { sort -g | awk '{ v[NR] = $1 } END { if (NR == 0) print "-"; else print v[int((NR + 1) / 2)] }'; }
stop() {
  kill "$program" 2>/dev/null
  for _ in $(seq 50); do kill -0 "$program" 2>/dev/null || break; sleep 0.1; done
  kill -9 "$program" 2>/dev/null
  program=""
  sleep 0.5
}

# measure NAME MODE COMMAND...: one run; appends "first rss idle paused cpu" to $work/NAME.
# MODE: menu (memory and idle CPU at the first screen) or paused (then a game paused).
measure() {
  local name=$1 mode=$2 started first idle paused=- cpu
  shift 2
  started=$(date +%s.%N)
  read -r first program < <("$probe" 30 "$@" 2>>"$work/$name.log")
  if [ "$first" = timeout ] || [ -z "$first" ]; then
    echo "  $name: no frame within 30 s" >&2
    stop
    return
  fi
  # The CPU time spent up to the first frame: what a loaded machine does not stretch.
  cpu=$(awk -v t="$(cpu_ticks "$program")" -v hz="$(getconf CLK_TCK)" 'BEGIN { printf "%.2f", t / hz }')
  # 5 s after the start, but never sooner than 2 s after the first frame: on a loaded machine
  # a program can take longer than 5 s to show anything.
  sleep "$(awk -v s="$started" -v n="$(date +%s.%N)" -v f="$first" \
    'BEGIN { w = 5 - (n - s); if (w < f + 2 - (n - s)) w = f + 2 - (n - s); print (w > 0 ? w : 0) }')"
  local rss
  rss=$(rss_mib "$program")
  idle=$(cpu_percent "$program" 5)
  if [ "$mode" = paused ]; then
    xdotool mousemove --sync 398 207 click 1 && sleep 1         # New game
    xdotool mousemove --sync 280 207 click 1 mousemove --sync 490 207 click 1
    xdotool mousemove --sync 497 295 click 1 && sleep 1         # Ok: the game runs
    local window
    window=$(xdotool search --name '^Quorvel$' | head -n 1)
    xdotool key --window "$window" F6 && sleep 1                # Pause
    paused=$(cpu_percent "$program" 5)
  fi
  echo "$first $rss $idle $paused $cpu" >>"$work/$name"
  stop
}

peers=()
declare -A peer_command=(
  [KMahjongg]=/usr/games/kmahjongg [GNOME_Mahjongg]=/usr/games/gnome-mahjongg
  [xmahjongg]=/usr/games/xmahjongg
)
for peer in KMahjongg GNOME_Mahjongg xmahjongg; do
  if [ -x "${peer_command[$peer]}" ]; then peers+=("$peer"); else echo "(${peer//_/ } is not installed: not measured)"; fi
done

cd "$work/data"
for run in $(seq "$runs"); do
  echo "run $run of $runs ..." >&2
  SDL_AUDIODRIVER=dummy measure quorvel_music menu "$binary"
  SDL_AUDIODRIVER=none measure quorvel_quiet paused "$binary"
  DISPLAY=$wide_display SDL_AUDIODRIVER=dummy measure quorvel_scaled menu "$binary"
  for peer in "${peers[@]}"; do measure "$peer" menu "${peer_command[$peer]}"; done
done

column_of() {
  if [ -f "$work/$1" ]; then awk -v c="$2" '$c != "-" { print $c }' "$work/$1" | median; else echo -; fi
}
format='%-22s %16s %20s %13s %13s %15s\n'
# shellcheck disable=SC2059
printf "$format" program "first frame (s)" "CPU to that frame (s)" "memory (MiB)" "idle CPU (%)" "paused CPU (%)"
row() {
  # shellcheck disable=SC2059
  printf "$format" "$1" "$(column_of "$2" 1)" "$(column_of "$2" 5)" "$(column_of "$2" 2)" "$(column_of "$2" 3)" "$(column_of "$2" 4)"
}
row "Quorvel, menu music" quorvel_music
row "Quorvel, no sound" quorvel_quiet
row "Quorvel, 1920x1080" quorvel_scaled
for peer in "${peers[@]}"; do row "${peer//_/ }" "$peer"; done

ratio() {  # ratio LABEL A B [TARGET]
  if [ "$2" = - ] || [ "$3" = - ]; then return; fi
  awk -v l="$1" -v a="$2" -v b="$3" -v t="${4:-}" 'BEGIN {
    if (b == 0) { printf "%-52s     -\n", l; exit }
    printf "%-52s %5.2f%s\n", l, a / b, t == "" ? "" : "  (target at most " t ")" }'
}
echo
echo "medians of $runs runs, one run side by side; load: $(cut -d' ' -f1-3 /proc/loadavg)"
[[ " ${peers[*]} " == *" KMahjongg "* ]] &&
  ratio "first frame, Quorvel (music) / KMahjongg" "$(column_of quorvel_music 1)" "$(column_of KMahjongg 1)" 0.25 &&
  ratio "CPU to the first frame, Quorvel (music) / KMahjongg" "$(column_of quorvel_music 5)" "$(column_of KMahjongg 5)"
[[ " ${peers[*]} " == *" KMahjongg "* ]] &&
  ratio "first frame, Quorvel at 1920x1080 / KMahjongg" "$(column_of quorvel_scaled 1)" "$(column_of KMahjongg 1)" 0.25
[[ " ${peers[*]} " == *" GNOME_Mahjongg "* ]] &&
  ratio "memory at 5 s, Quorvel (music) / GNOME Mahjongg" "$(column_of quorvel_music 2)" "$(column_of GNOME_Mahjongg 2)" 0.5 &&
  ratio "memory at 5 s, Quorvel at 1920x1080 / GNOME Mahjongg" "$(column_of quorvel_scaled 2)" "$(column_of GNOME_Mahjongg 2)" 0.5
exit 0
