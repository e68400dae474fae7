#!/bin/sh
# Builds qtbase for 64-bit Windows once, from Debian's source of the Qt version
# this machine has, into a cache folder outside the repository. Prints the
# install prefix. Only the modules and features the tool and its tests use.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
cache=${KEST_WINDOWS_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/kest-windows}
version=$(dpkg-query -W -f='${source:Version}' qt6-base-dev)
prefix=$cache/qt-$version
[ -f "$prefix/.complete" ] && { echo "$prefix"; exit 0; }
mkdir -p "$cache"

if [ ! -f "$cache/src/.complete" ]; then
    rm -rf "$cache/src"
    "$here/qt-source.sh" "$cache/src" >"$cache/src.path"
    touch "$cache/src/.complete"
fi
src=$(cat "$cache/src.path")
build=$cache/build-qt-$version

# Debian's source lacks the Wintab headers, so tablet events stay off; pkg-config
# would find the Linux libraries, so the bundled copies are used throughout.
cmake -S "$src" -B "$build" -G Ninja >&2 \
    -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" \
    -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DQT_HOST_PATH=/usr \
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF \
    -DFEATURE_pkg_config=OFF \
    -DFEATURE_tabletevent=OFF \
    -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_printsupport=OFF \
    -DFEATURE_concurrent=OFF -DFEATURE_dbus=OFF -DFEATURE_xml=OFF \
    -DFEATURE_zstd=OFF \
    -DFEATURE_system_zlib=OFF -DFEATURE_system_png=OFF -DFEATURE_system_jpeg=OFF \
    -DFEATURE_system_pcre2=OFF -DFEATURE_system_freetype=OFF \
    -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_doubleconversion=OFF
cmake --build "$build" >&2
cmake --install "$build" >&2
touch "$prefix/.complete"
echo "$prefix"
