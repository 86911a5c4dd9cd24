#!/usr/bin/env bash
# The Debian package's own check: lintian, then the life of the package in a fresh Debian 12
# root made from Debian's mirror: `apt install ./the.deb` pulls in what it needs, the program's
# libraries, fonts and sound font are all there, a player's `quorvel` starts from the
# installed command under Xvfb and keeps running, and purging the package leaves none of its
# files while the player's data folder stays. Needs root (chroot, mounts) and the network.
#   packaging/check-package.sh quorvel_<version>_<arch>.deb [root-tarball-cache]
# With a cache path, the bare Debian 12 root is made once and unpacked afresh for each check.
set -euo pipefail
deb=$(realpath "$1")
cache=${2:-}
mirror=${DEBIAN_MIRROR:-http://deb.debian.org/debian}
[ "$(id -u)" -eq 0 ] || { echo "The check needs root, for chroot and mounts." >&2; exit 1; }

work=$(mktemp -d /tmp/quorvel-package-check.XXXXXX)
root=$work/root
xvfb=
cleanup() {
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
  for mount in "$root/dev/pts" "$root/dev" "$root/proc"; do
    mountpoint -q "$mount" && umount -l "$mount"
  done
  rm -rf --one-file-system "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
step() { echo "== $*"; }
in_root() { chroot "$root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root "$@"; }
as_player() { chroot "$root" su - player -c "$1"; }

step "lintian"
lintian --fail-on error --display-info "$deb" || fail "lintian reports errors"

step "a fresh Debian 12 root"
if [ -n "$cache" ] && [ -f "$cache" ]; then
  mkdir -p "$root" && tar -xf "$cache" -C "$root"
else
  mmdebstrap --variant=apt --quiet bookworm "$work/root.tar" "$mirror"
  if [ -n "$cache" ]; then cp "$work/root.tar" "$cache"; fi
  mkdir -p "$root" && tar -xf "$work/root.tar" -C "$root"
fi
cp /etc/resolv.conf "$root/etc/resolv.conf"
mount --bind /dev "$root/dev"
mount --bind /dev/pts "$root/dev/pts"
mount -t proc proc "$root/proc"
# No services start in the root.
printf '#!/bin/sh\nexit 101\n' >"$root/usr/sbin/policy-rc.d" && chmod +x "$root/usr/sbin/policy-rc.d"
in_root useradd --create-home --shell /bin/bash player

step "apt install ./$(basename "$deb")"
cp "$deb" "$root/tmp/"
in_root apt-get update -qq
in_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "/tmp/$(basename "$deb")" >/dev/null
in_root dpkg-query -W -f='${Status}\n' quorvel | grep -qx 'install ok installed' ||
  fail "the package is not installed"
in_root dpkg -L quorvel | sort >"$work/files"

program=/usr/lib/games/quorvel/quorvel
missing=$(in_root ldd "$program" | grep 'not found' || true)
[ -z "$missing" ] || fail "libraries missing: $missing"
for file in /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf /usr/share/sounds/sf2/default-GM.sf2; do
  [ -e "$root$file" ] || fail "$file is missing after the install"
done
[ "$(as_player 'command -v quorvel')" = /usr/games/quorvel ] ||
  fail "a player's shell does not find quorvel in /usr/games"

step "quorvel starts under Xvfb"
in_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends xvfb >/dev/null
# The X server's abstract socket is seen outside the root too: this display is screenshot from
# here, and its number must be free on this machine.
display=${CHECK_DISPLAY:-:86}
chroot "$root" Xvfb "$display" -screen 0 800x600x24 -nolisten tcp -noreset >"$work/xvfb.log" 2>&1 &
xvfb=$!
socket=$root/tmp/.X11-unix/X${display#:}
for _ in $(seq 50); do [ -e "$socket" ] && break; sleep 0.1; done
[ -e "$socket" ] || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
as_player "DISPLAY=$display SDL_AUDIODRIVER=dummy timeout 20 quorvel" >"$work/game.log" 2>&1 &
game=$!
# The game's main menu on the screen: far more colours than a bare X screen's one.
shot=$(dirname "$deb")/package-check-screen.png
colours=0
for _ in $(seq 30); do
  sleep 0.5
  import -display "$display" -window root "$shot"
  colours=$(identify -format %k "$shot")
  [ "$colours" -gt 100 ] && break
done
status=0
wait "$game" || status=$?
cat "$work/game.log"
[ "$colours" -gt 100 ] || fail "the screen shows $colours colours, not the game: $shot"
[ "$status" -eq 124 ] || fail "quorvel ended by itself within 20 s (exit $status)"
echo "the game on the screen: $shot"
data=$root/home/player/.local/share/quorvel
[ -f "$data/Layout/Pyramid.slo" ] && [ -d "$data/Saves" ] || fail "no data folder made at $data"
echo "my save" >"$data/Saves/Evening.sav"

step "apt purge quorvel"
in_root env DEBIAN_FRONTEND=noninteractive apt-get purge -y -qq quorvel >/dev/null
in_root dpkg-query -W quorvel 2>/dev/null && fail "dpkg still knows the package"
left=$(while IFS= read -r path; do
  # Shared folders (/usr/games, /usr/share/man/man6, ...) stay; the package's own go.
  if [ -d "$root$path" ] && [[ "$path" != *quorvel* ]]; then continue; fi
  if [ -e "$root$path" ]; then echo "$path"; fi
done <"$work/files")
[ -z "$left" ] || fail "left behind: $left"
[ "$(cat "$data/Saves/Evening.sav")" = "my save" ] && [ -f "$data/EditorGraphics.dat" ] ||
  fail "the player's data folder was touched"
echo "PASS: installed, started and purged in a fresh Debian 12 root"
