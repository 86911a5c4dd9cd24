#!/usr/bin/env bash
# Installs the game into a temporary prefix and starts the installed command three times with
# a temporary HOME, the program replaced by a stand-in that notes where it was started:
# the first start makes the player's data folder, a later one brings the shipped files up to
# date, and the player's saves and high-score table survive every start.
set -euo pipefail
umask 022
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
[ "$(stat -c %a "$data/Instructions.txt")" = 644 ] || fail "the refreshed help text is not readable by all"

# What the player put where a shipped file goes is left alone, with a word: a FIFO (which cmp
# would wait on for ever), a link to a file outside and a dangling link (which cp would write
# through), a folder. A dangling link as the table is the player's table.
outside=$work/outside
mkdir "$outside"
echo "the player's own" >"$outside/notes.txt"
rm "$data/Layout/Pyramid.slo" "$data/Instructions.txt" "$data/Layout/Big.slo" \
  "$data/Layout/Bigger.slo" "$data/EditorGraphics.dat"
mkfifo "$data/Layout/Pyramid.slo"
ln -s "$outside/notes.txt" "$data/Instructions.txt"
ln -s "$outside/gone.slo" "$data/Layout/Big.slo"
mkdir "$data/Layout/Bigger.slo"
ln -s "$outside/scores.dat" "$data/EditorGraphics.dat"
echo "newer help" >"$template/Instructions.txt"
status=0
timeout 60 "$prefix/games/quorvel" 2>"$work/err" || status=$?
[ "$status" -eq 0 ] || fail "the start with the player's own things ended with status $status"
for name in Layout/Pyramid.slo Instructions.txt Layout/Big.slo Layout/Bigger.slo; do
  grep -qF "$data/$name is not a plain file: it is left as it is" "$work/err" ||
    fail "no word about $name: $(cat "$work/err")"
done
[ -p "$data/Layout/Pyramid.slo" ] && [ -d "$data/Layout/Bigger.slo" ] || fail "a FIFO or a folder was replaced"
[ "$(cat "$outside/notes.txt")" = "the player's own" ] || fail "the shipped file was written through a link"
[ "$(ls "$outside")" = notes.txt ] || fail "a dangling link was written through: $(ls "$outside")"
ls -A "$data" "$data/Layout" | grep -q '^\.quorvel-' && fail "a temporary file was left"
rm -r "$data/Layout/Pyramid.slo" "$data/Instructions.txt" "$data/Layout/Big.slo" \
  "$data/Layout/Bigger.slo" "$data/EditorGraphics.dat"

# XDG_DATA_HOME, when set, holds the data folder.
export XDG_DATA_HOME=$work/xdg
"$prefix/games/quorvel"
[ "$(cat "$HOME/started-in")" = "$XDG_DATA_HOME/quorvel" ] || fail "XDG_DATA_HOME was not used"

# Without HOME, an absolute XDG_DATA_HOME is all it takes (the stand-in notes in the folder).
cat >"$prefix/lib/games/quorvel/quorvel" <<'STANDIN'
#!/bin/sh
pwd >"$PWD/../started-in"
STANDIN
rm -f "$XDG_DATA_HOME/started-in"
env -u HOME "$prefix/games/quorvel" || fail "did not start without HOME"
[ "$(cat "$XDG_DATA_HOME/started-in")" = "$XDG_DATA_HOME/quorvel" ] || fail "started elsewhere without HOME"

# A relative XDG_DATA_HOME is ignored, as the XDG rules say, and said so.
rm -f "$HOME/.local/share/started-in"
(cd "$work" && XDG_DATA_HOME=relative "$prefix/games/quorvel" 2>"$work/err") ||
  fail "a relative XDG_DATA_HOME stopped the start"
grep -q "XDG_DATA_HOME (relative) is not an absolute path and is ignored" "$work/err" ||
  fail "no word about the relative XDG_DATA_HOME: $(cat "$work/err")"
[ "$(cat "$HOME/.local/share/started-in")" = "$data" ] || fail "the relative XDG_DATA_HOME was used"
[ ! -e "$work/relative" ] || fail "a folder was made under the relative XDG_DATA_HOME"

# A data folder that cannot be made, or no home to put one in: a clear message, no start.
touch "$work/a-file"
for setting in "XDG_DATA_HOME=$work/a-file" "HOME=relative-home"; do
  status=0
  env -u XDG_DATA_HOME "$setting" "$prefix/games/quorvel" 2>"$work/err" || status=$?
  [ "$status" -eq 1 ] || fail "$setting: exit status $status"
  grep -q "^quorvel: .*data folder" "$work/err" || fail "$setting: no clear message: $(cat "$work/err")"
done

# Shipped files that cannot be brought up to date (a read-only folder) do not stop the start.
rm -r "$data/Musics"
touch "$data/Musics"
rm -f "$HOME/.local/share/started-in"
env -u XDG_DATA_HOME "$prefix/games/quorvel" 2>"$work/err" || fail "a folder that cannot be written stopped the start"
grep -q "cannot be written" "$work/err" || fail "no word about the stale folder: $(cat "$work/err")"
[ "$(cat "$HOME/.local/share/started-in")" = "$data" ] || fail "did not start in the stale folder"
echo "PASS"
