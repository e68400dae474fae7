#!/bin/sh
# Inside the namespace without serial ports, with a display: runs the Windows
# build's tests under Wine, then a send through its window into a
# pseudo-terminal that Wine maps to COM1, the monitor reading one, a building
# sent through the window to COM ports and sends through ser2net on the
# loopback, then checks the zip, its programs in German and the installer.
# $1: the Windows build folder, $2: the host build's test folder (wine_peer,
# wine_monitor_peer, wine_building_peer, wine_network_peer,
# line_settings_log; kest-config beside it in ../cli).
set -eu
build=$1
host=$2
root=$(cd "$(dirname "$0")/../.." && pwd)

to_windows() { printf 'Z:%s' "$1" | tr / '\\'; }
runtime=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=libstdc++-6.dll)")
pthread=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=libwinpthread-1.dll)")

WINEPREFIX=$build/wine-prefix
WINEDEBUG=-all
# No offer to install .NET or a browser; no menu entries or file types that
# Wine would copy from the prefix into the host's desktop.
WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
WINEPATH="$(to_windows "$KEST_WINDOWS_QT/bin");$(to_windows "$runtime");$(to_windows "$pthread")"
export WINEPREFIX WINEDEBUG WINEDLLOVERRIDES WINEPATH

# A fresh prefix each time, so no port mapping is left from an earlier run.
rm -rf "$WINEPREFIX"
wineboot -i >/dev/null 2>&1
wineserver -w

echo "== Tests under Wine"
ctest --preset windows

echo "== Send under Wine into a pseudo-terminal mapped to COM1"
"$host/wine_peer" sh "$root/scripts/windows/send-under-wine.sh" "$build" "$host"

echo "== The monitor under Wine, reading a pseudo-terminal mapped to COM1"
"$host/wine_monitor_peer" sh "$root/scripts/windows/monitor-under-wine.sh" "$build"

echo "== A building under Wine: seven Kests on COM ports sent through the window, the failed ones retried"
"$host/wine_building_peer" sh "$root/scripts/windows/building-under-wine.sh" "$build"

echo "== Sends under Wine to ser2net on the host's loopback, in front of a pseudo-terminal"
# What the device must receive, from the host's own build.
frames=$(mktemp)
"$host/../cli/kest-config" frames "$root/tests/data/halden-site.kest" --format binary >"$frames"
for scheme in socket rfc2217; do
    "$host/wine_network_peer" "$scheme" "$frames" \
        sh "$root/scripts/windows/network-send-under-wine.sh" "$build" \
        "$root/tests/data/halden-site.kest"
done
rm -f "$frames"

echo "== The zip, unpacked, with nothing else to load from"
"$root/scripts/windows/check-zip.sh" "$build"/KestConfigurationTool-*-win64.zip

echo "== The zip's programs in German and in English, as the user's display language asks"
"$root/scripts/windows/languages-under-wine.sh" "$build"/KestConfigurationTool-*-win64.zip \
    "$build/windows_languages.exe" "$root/tests/data/halden-site.kest"

echo "== The installer: in silently, the program and a site file, out silently"
site=$root/tests/data/halden-site.kest
[ -f "$site" ] || site=""
"$root/scripts/windows/check-installer.sh" "$build"/KestConfigurationTool-*-win64-setup.exe $site
