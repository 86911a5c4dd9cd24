#!/usr/bin/env bash
# Installs the Debian packages that building, testing and playing need.
# Runs quietly when everything is already there; needs root to install.
set -euo pipefail

packages=(
  cmake make g++ pkg-config
  libsdl2-dev libsdl2-ttf-dev libfluidsynth-dev libjpeg62-turbo-dev libfontconfig-dev
  timgm6mb-soundfont fonts-dejavu-core fonts-droid-fallback
  libgtest-dev libbenchmark-dev
  xvfb xdotool imagemagick x11-utils x11-xkb-utils python3 libx11-dev libxext-dev
  dpkg-dev file appstream
)
if [ "${1:-}" = "--tools" ]; then
  # Only for remaking the pictures and sounds in assets/ and data/.
  packages+=(python3-pil fonts-noto-color-emoji fonts-noto-core optipng)
fi
if [ "${1:-}" = "--package" ]; then
  # Only for the Debian package's own check.
  packages+=(lintian mmdebstrap)
fi
if [ "${1:-}" = "--fuzz" ]; then
  packages+=(clang-14 libclang-rt-14-dev)
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -ne 0 ]; then
  echo "Missing Debian packages: ${missing[*]}" >&2
  echo "Run 'sudo $0 $*' or install them with apt-get." >&2
  exit 1
fi
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
