#!/usr/bin/env bash
# The real program shows its main menu under Xvfb without loading any OpenGL driver: its
# memory maps name no GL library, no LLVM and no software rasteriser.
# Exits 77 (skipped) where Xvfb cannot start.
set -uo pipefail
binary=$(realpath "$1")
data=$2
source "$(dirname "$0")/xvfb_lib.sh"
require_tools Xvfb xdotool import convert compare
work=$(mktemp -d)
trap cleanup_xvfb EXIT
cp -r "$data" "$work/data"
start_xvfb 800x600
export SDL_AUDIODRIVER=dummy
start_game "$work/data"
shot menu >/dev/null
cp "/proc/$game/maps" "$work/maps" || fail "the program ended early"
grep -q 'libSDL2' "$work/maps" || fail "these are not the program's maps"
if grep -E '/libGL|/libEGL|/libLLVM|swrast|llvmpipe|_dri\.so' "$work/maps"; then
  fail "an OpenGL driver is loaded"
fi
echo "PASS"
