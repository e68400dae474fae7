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
python3-jsonschema
ansible-core
openssh-client
shared-mime-info
bash-completion
man-db
at-spi2-core
dbus-daemon
python3-gi
gir1.2-atspi-2.0
ser2net
sredird
clang-14
libclang-rt-14-dev
llvm-14
qt6-l10n-tools
qt6-tools-dev
qt6-translations-l10n
locales
"

# The languages the tool speaks besides English, which the tests run it in.
LOCALES="de_DE.UTF-8 fr_FR.UTF-8 es_ES.UTF-8 it_IT.UTF-8"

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
missing_locales=""
for l in $LOCALES; do
    # locale -a lists "de_DE.utf8" for "de_DE.UTF-8".
    short=$(printf '%s' "$l" | sed 's/UTF-8$/utf8/')
    locale -a 2>/dev/null | grep -qx "$short" || missing_locales="$missing_locales $l"
done
[ -z "$missing" ] && [ -z "$missing_locales" ] && exit 0

echo "Installing:$missing$missing_locales"
. "$(dirname "$0")/as-root.sh"
if [ "$as_root" = none ]; then
    echo "These Debian packages or locales are missing:$missing$missing_locales" >&2
    echo "Install them as root, for example:" >&2
    echo "  sudo apt-get install$missing" >&2
    echo "or run this command again as root." >&2
    exit 1
fi
export DEBIAN_FRONTEND=noninteractive
if [ -n "$missing" ]; then
    $as_root apt-get update -q
    # shellcheck disable=SC2086
    $as_root apt-get install -y -q --no-install-recommends $missing
fi
if [ -n "$missing_locales" ]; then
    for l in $missing_locales; do
        $as_root sed -i "s/^# *\($l UTF-8\)/\1/" /etc/locale.gen
        grep -q "^$l UTF-8" /etc/locale.gen || echo "$l UTF-8" | $as_root tee -a /etc/locale.gen >/dev/null
    done
    $as_root locale-gen
fi

# The tests start ser2net themselves, on their own ports; the service the
# package enables would offer this machine's serial ports to every local
# program, so a fresh install of it is switched off again.
case " $missing " in
*" ser2net "*)
    if [ -d /run/systemd/system ]; then
        $as_root systemctl disable --now ser2net.service || true
    else
        $as_root update-rc.d ser2net disable >/dev/null 2>&1 || true
        $as_root invoke-rc.d ser2net stop >/dev/null 2>&1 || true
    fi
    ;;
esac
