#!/usr/bin/env bash
# Makes the Debian package of the build into a temporary folder and reads it back: it holds
# exactly the game's files in Debian's places for games, its Depends names the package of every
# library the program links plus the fonts and the sound font, the program is hardened as
# Debian builds its packages, and its metainfo validates.
set -euo pipefail
build=$1
source=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

cpack --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log"; fail "cpack could not make the package"; }
debs=("$work"/quorvel_*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "no single quorvel_*.deb: ${debs[*]}"
deb=${debs[0]}
[ "$(dpkg-deb -f "$deb" Package)" = quorvel ] || fail "the package is not named quorvel"
[ "$(dpkg-deb -f "$deb" Section)" = games ] || fail "the package is not in section games"

# The files: the fixed ones and the data folder template, nothing else.
{
  printf '%s\n' \
    usr/games/quorvel \
    usr/lib/games/quorvel/quorvel \
    usr/share/applications/quorvel.desktop \
    usr/share/icons/hicolor/{48x48,64x64,128x128,256x256}/apps/quorvel.png \
    usr/share/metainfo/io.github.quorvel.Quorvel.metainfo.xml \
    usr/share/man/man6/quorvel.6.gz \
    usr/share/doc/quorvel/copyright \
    usr/share/doc/quorvel/changelog.Debian.gz
  (cd "$source/data" && find . -type f ! -name .keep | sed 's|^\./|usr/share/games/quorvel/data/|')
} | sort >"$work/expected"
dpkg-deb -c "$deb" | grep -v '^d' | sed -E 's|^([^ ]+ +){5}\./||' | sort >"$work/actual"
diff "$work/expected" "$work/actual" || fail "the package's files differ from the expected (< expected, > packaged)"
dpkg-deb -c "$deb" | awk '$2 != "root/root" { print; bad = 1 } END { exit bad }' ||
  fail "files not owned by root"

# Depends: the package of each library the program links, the fonts and the sound font.
depends=$(dpkg-deb -f "$deb" Depends)
names=$(tr ',|' '\n\n' <<<"$depends" | sed 's/(.*)//; s/ //g')
# The package holding a file, under either name that the merged /usr gives it.
owner_of() {
  local candidate
  for candidate in "$1" "/usr$1" "${1#/usr}"; do
    dpkg -S "$candidate" 2>/dev/null | head -1 | cut -d: -f1 | grep . && return 0
  done
  return 1
}
dpkg-deb -x "$deb" "$work/root"
program=$work/root/usr/lib/games/quorvel/quorvel
for library in $(objdump -p "$program" | awk '$1 == "NEEDED" { print $2 }'); do
  path=$(ldd "$program" | awk -v lib="$library" '$1 == lib { print $3 }')
  [ -n "$path" ] || fail "$library does not resolve"
  owner=$(owner_of "$path") || fail "no Debian package holds $path"
  grep -qx "$owner" <<<"$names" || fail "Depends lacks $owner, which holds $library: $depends"
done
for needed in fonts-dejavu-core timgm6mb-soundfont; do
  grep -qx "$needed" <<<"$names" || fail "Depends lacks $needed: $depends"
done

# Debian's hardening: bound at start, and fortified libc calls. (grep reads to the end: with
# -q it could stop the writer early, which pipefail takes for a failure.)
readelf -d "$program" | grep BIND_NOW >/dev/null || fail "the program is not bound at start (-z now)"
objdump -T "$program" | grep -E '__[a-z0-9_]+_chk$' >/dev/null || fail "the program calls no fortified libc function"

appstreamcli validate --no-net "$work/root/usr/share/metainfo/io.github.quorvel.Quorvel.metainfo.xml" ||
  fail "the metainfo does not validate"
echo "PASS"
