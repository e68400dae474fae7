#!/bin/sh
# Builds qtbase for 64-bit Windows once, from Debian's source of the Qt version
# this machine has, into a cache folder outside the repository. Prints the
# install prefix. Only the modules and features the tool and its tests use.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
cache=${KEST_WINDOWS_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/kest-windows}
version=$(dpkg-query -W -f='${source:Version}' qt6-base-dev)
. "$here/qt-host.sh"

# Debian's source lacks the Wintab headers, so tablet events stay off; pkg-config
# would find the Linux libraries, so the bundled copies are used throughout.
# Optimised for size, and without what the tool never loads (OpenGL, Vulkan,
# FreeType and the DirectWrite font database that needs it, Direct2D, image formats other than PNG and the XPM of its cursors, graphics view, dialogs and
# widgets it has no use for), so the download stays small. Accessibility, the
# Vista style, PNG, PDF output, rich text, file dialogs and the registry stay.
options="
-DFEATURE_optimize_size=ON
-DFEATURE_pkg_config=OFF
-DFEATURE_tabletevent=OFF
-DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_printsupport=OFF
-DFEATURE_concurrent=OFF -DFEATURE_dbus=OFF -DFEATURE_xml=OFF
-DFEATURE_zstd=OFF
-DFEATURE_system_zlib=OFF -DFEATURE_system_png=OFF -DFEATURE_system_jpeg=OFF
-DFEATURE_system_pcre2=OFF -DFEATURE_system_freetype=OFF
-DFEATURE_system_harfbuzz=OFF -DFEATURE_system_doubleconversion=OFF
-DINPUT_opengl=no -DFEATURE_vulkan=OFF -DFEATURE_freetype=OFF -DFEATURE_directwrite3=OFF
-DFEATURE_direct2d=OFF
-DFEATURE_jpeg=OFF -DFEATURE_gif=OFF -DFEATURE_ico=OFF
-DFEATURE_imageformat_ppm=OFF -DFEATURE_imageformat_xbm=OFF
-DFEATURE_mimetype_database=OFF -DFEATURE_sessionmanager=OFF
-DFEATURE_textodfwriter=OFF -DFEATURE_textmarkdownreader=OFF -DFEATURE_textmarkdownwriter=OFF
-DFEATURE_graphicsview=OFF -DFEATURE_mdiarea=OFF -DFEATURE_dockwidget=OFF
-DFEATURE_calendarwidget=OFF -DFEATURE_datetimeedit=OFF -DFEATURE_dial=OFF
-DFEATURE_lcdnumber=OFF -DFEATURE_fontcombobox=OFF -DFEATURE_fontdialog=OFF
-DFEATURE_colordialog=OFF -DFEATURE_wizard=OFF -DFEATURE_keysequenceedit=OFF
-DFEATURE_splashscreen=OFF -DFEATURE_undoview=OFF -DFEATURE_undogroup=OFF
-DFEATURE_syntaxhighlighter=OFF
-DFEATURE_columnview=OFF
"
# A Qt built with other options gets a folder of its own, so a build against
# the previous one keeps working while the new one is made.
key=$(printf '%s\n' $options | sha256sum | cut -c1-8)
prefix=$cache/qt-$version-$key
mkdir -p "$cache"

if [ ! -f "$cache/src/.complete" ]; then
    rm -rf "$cache/src"
    "$here/qt-source.sh" "$cache/src" >"$cache/src.path"
    touch "$cache/src/.complete"
fi
src=$(cat "$cache/src.path")

# The licences and source of what the downloads bundle, beside the libraries.
notices() {
    cmake -DQT_SOURCE="$src" -DQT_PACKAGE_VERSION="$version" -DQT_OPTIONS="$options" \
        -DOUTPUT="$prefix/THIRD-PARTY-NOTICES.txt" -P "$here/third-party-notices.cmake" >&2
}
if [ -f "$prefix/.complete" ]; then
    [ -f "$prefix/THIRD-PARTY-NOTICES.txt" ] || notices
    echo "$prefix"
    exit 0
fi
build=$cache/build-qt-$version-$key

# shellcheck disable=SC2086
cmake -S "$src" -B "$build" -G Ninja >&2 \
    -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" \
    -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DQT_HOST_PATH="$KEST_QT_HOST_PATH" \
    -DQT_HOST_PATH_CMAKE_DIR="$KEST_QT_HOST_CMAKE_DIR" \
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF \
    $options
cmake --build "$build" >&2
cmake --install "$build" >&2
notices
touch "$prefix/.complete"
echo "$prefix"
