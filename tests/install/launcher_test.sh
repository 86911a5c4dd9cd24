#!/usr/bin/env bash
# Installs the game into a temporary prefix and starts the installed command three times with
# a temporary HOME, the program replaced by a stand-in that notes where it was started:
# the first start makes the player's data folder, a later one brings the shipped files up to
# date, and the player's saves and high-score table survive every start.
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null

fail() { echo "FAIL: $*"; exit 1; }
for file in games/quorvel lib/games/quorvel/quorvel share/applications/quorvel.desktop \
            share/icons/hicolor/256x256/apps/quorvel.png "share/games/quorvel/data/Layout/Twin Spires.slo"; do
  [ -e "$prefix/$file" ] || fail "$file was not installed"
done
cat >"$prefix/lib/games/quorvel/quorvel" <<'STANDIN'
#!/bin/sh
pwd >"$HOME/started-in"
STANDIN

export HOME=$work/home
unset XDG_DATA_HOME
mkdir -p "$HOME"
data=$HOME/.local/share/quorvel
template=$prefix/share/games/quorvel/data

# First start: the data folder is made from the template, and the program starts there.
"$prefix/games/quorvel"
[ "$(cat "$HOME/started-in")" = "$data" ] || fail "started in $(cat "$HOME/started-in")"
diff -r --exclude=Saves "$template" "$data" || fail "the data folder differs from the template"
[ -d "$data/Saves" ] || fail "no Saves folder"

# The player plays: a save, a new high-score table, a layout of their own, a lost layout.
echo "my save" >"$data/Saves/Evening.sav"
echo "my scores" >"$data/EditorGraphics.dat"
echo "my layout" >"$data/Layout/Mine.slo"
rm "$data/Layout/Pyramid.slo"
# A new version ships a new help text and a new layout.
echo "new help" >"$template/Instructions.txt"
cp "$template/Layout/Big.slo" "$template/Layout/Bigger.slo"

"$prefix/games/quorvel"
[ "$(cat "$data/Instructions.txt")" = "new help" ] || fail "the help text was not brought up to date"
[ -f "$data/Layout/Bigger.slo" ] || fail "the new layout did not arrive"
[ -f "$data/Layout/Pyramid.slo" ] || fail "the lost layout did not come back"
[ "$(cat "$data/Saves/Evening.sav")" = "my save" ] || fail "the save was touched"
[ "$(cat "$data/EditorGraphics.dat")" = "my scores" ] || fail "the high-score table was touched"
[ "$(cat "$data/Layout/Mine.slo")" = "my layout" ] || fail "the player's own layout was touched"

# XDG_DATA_HOME, when set, holds the data folder.
export XDG_DATA_HOME=$work/xdg
"$prefix/games/quorvel"
[ "$(cat "$HOME/started-in")" = "$XDG_DATA_HOME/quorvel" ] || fail "XDG_DATA_HOME was not used"
echo "PASS"
