#!/bin/sh
# Installs the Debian packages that building, running and testing need; only
# what is missing. Every entry point of the Makefile runs it first.
set -eu

PACKAGES="
cmake
ninja-build
g++
dpkg-dev
file
qt6-base-dev
qt6-base-private-dev
qt6-serialport-dev
libgl-dev
libxcb1-dev
fonts-dejavu-core
xvfb
xauth
x11-utils
xdotool
imagemagick
binutils-mingw-w64-x86-64
desktop-file-utils
appstream
util-linux
scdoc
lintian
poppler-utils
shared-mime-info
bash-completion
man-db
at-spi2-core
dbus-daemon
python3-gi
gir1.2-atspi-2.0
clang-14
libclang-rt-14-dev
llvm-14
"

# The Windows cross-build (make windows) needs these besides: the compiler,
# Wine to run the tests, nsis for CPack's installer (makensis), and what
# building Qt from Debian's source takes.
if [ "${1:-}" = windows ]; then
    PACKAGES="$PACKAGES
g++-mingw-w64-x86-64-posix
wine
wine64
nsis
perl
xz-utils
"
fi

missing=""
for p in $PACKAGES; do
    status=$(dpkg-query -W -f='${db:Status-Status}' "$p" 2>/dev/null || true)
    [ "$status" = "installed" ] || missing="$missing $p"
done
[ -z "$missing" ] && exit 0

echo "Installing:$missing"
. "$(dirname "$0")/as-root.sh"
if [ "$as_root" = none ]; then
    echo "These Debian packages are missing:$missing" >&2
    echo "Install them as root, for example:" >&2
    echo "  sudo apt-get install$missing" >&2
    echo "or run this command again as root." >&2
    exit 1
fi
export DEBIAN_FRONTEND=noninteractive
$as_root apt-get update -q
# shellcheck disable=SC2086
$as_root apt-get install -y -q --no-install-recommends $missing
