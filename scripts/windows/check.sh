#!/bin/sh
# make windows: builds Qt for Windows once, cross-builds the tool and its
# tests, packs the zip and the installer, and runs the tests, a send, a
# building's sends, the sends through a serial server, the unpacked zip and
# the installer under Wine.
set -eu
root=$(cd "$(dirname "$0")/../.." && pwd)
cd "$root"

KEST_WINDOWS_QT=$(scripts/windows/build-qt.sh)
export KEST_WINDOWS_QT
. scripts/windows/qt-host.sh

cmake --preset windows
cmake --build --preset windows
# The host side of the sends: the device, the record of its line settings,
# and the frames a send of the site must give.
cmake --preset default
cmake --build --preset default --target wine_peer wine_monitor_peer \
    wine_building_peer wine_network_peer line_settings_log kest-config

(cd build/windows && cpack)

# Both downloads are named for the project's version, and SHA256SUMS beside
# them lists them as sha256sum checks them.
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' build/windows/CMakeCache.txt)
zip=build/windows/KestConfigurationTool-$version-win64.zip
for download in "$zip" "build/windows/KestConfigurationTool-$version-win64-setup.exe"; do
    [ -f "$download" ] || { echo "no $download: the downloads are not named for $version" >&2; exit 1; }
    grep -q "  $(basename "$download")\$" build/windows/SHA256SUMS ||
        { echo "build/windows/SHA256SUMS does not list $download" >&2; exit 1; }
done
(cd build/windows && sha256sum -c SHA256SUMS)

# The zip is reproducible: a second build of the same source in another
# folder, from files of other mtimes and under umask 0002, gives the same
# bytes. Here and not in make test, which builds no Windows Qt.
sh tests/package/reproducible.sh "$root" zip "$zip"

# The portable zip stays a small download.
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
