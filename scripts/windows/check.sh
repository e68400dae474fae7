#!/bin/sh
# make windows: builds Qt for Windows once, cross-builds the tool and its
# tests, packs the zip and the installer, and runs the tests, a send, the
# unpacked zip and the installer under Wine.
set -eu
root=$(cd "$(dirname "$0")/../.." && pwd)
cd "$root"

KEST_WINDOWS_QT=$(scripts/windows/build-qt.sh)
export KEST_WINDOWS_QT
. scripts/windows/qt-host.sh

cmake --preset windows
cmake --build --preset windows
# The host side of the send: the device and the record of its line settings.
cmake --preset default
cmake --build --preset default --target wine_peer wine_monitor_peer line_settings_log

(cd build/windows && cpack)

# The portable zip stays a small download.
zip=$(ls build/windows/KestConfigurationTool-*-win64.zip)
size=$(stat -c %s "$zip")
limit=8000000
echo "zip: $zip, $size bytes ($(awk "BEGIN { printf \"%.2f\", $size / 1000000 }") MB, at most $limit)"
if [ "$size" -gt "$limit" ]; then
    echo "the zip is larger than $limit bytes" >&2
    exit 1
fi
echo "installer: $(ls build/windows/KestConfigurationTool-*-win64-setup.exe), $(stat -c %s build/windows/KestConfigurationTool-*-win64-setup.exe) bytes"

scripts/windows/without-serial-ports.sh xvfb-run -a -s "-screen 0 1280x1024x24" \
    scripts/windows/under-wine.sh "$root/build/windows" "$root/build/default/tests"
