#!/bin/sh
# Builds the Debian package, has lintian check it, installs it into this
# machine, validates what it installed and starts the installed program under
# Xvfb until its window shows.
# Without root or sudo it says so and checks the unpacked package instead.
set -eu
cd "$(dirname "$0")/.."
build=build/default

cmake --build --preset default
(cd "$build" && cpack -G DEB >/dev/null)
deb=$(ls -t "$build"/kest-configuration-tool_*.deb | head -n 1)
echo "package: $deb"
depends=$(dpkg-deb -f "$deb" Depends)
echo "depends: $depends"
for lib in libqt6widgets6 libqt6serialport6; do
    case "$depends" in *"$lib"*) ;; *) echo "the package does not depend on $lib" >&2; exit 1 ;; esac
done

# What Debian's own checker says of the package: any error or warning fails,
# unless an override in the package says why it does not apply.
status=0
report=$(lintian --fail-on error,warning --display-info "$deb" 2>&1) || status=$?
printf 'lintian:\n%s\n' "$(printf '%s\n' "$report" | grep -v 'running with root privileges')"
if [ "$status" -ne 0 ]; then
    echo "lintian found errors or warnings in $deb" >&2
    exit 1
fi

. scripts/as-root.sh
sudo=$as_root
if [ "$sudo" = none ]; then
    # Nothing of the system may change: check the package unpacked instead.
    echo "SKIPPED: installing the package into this machine needs root or sudo;" \
        "checking it unpacked in a temporary folder instead."
    root=$(mktemp -d)
    trap 'rm -rf "$root"' EXIT
    dpkg-deb -x "$deb" "$root"
else
    root=""
    $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -q "./$deb" >/dev/null
    trap '$sudo env DEBIAN_FRONTEND=noninteractive apt-get remove -y -q kest-configuration-tool >/dev/null' EXIT
fi

desktop-file-validate "$root/usr/share/applications/org.kest.ConfigurationTool.desktop"
appstreamcli validate --no-net "$root/usr/share/metainfo/org.kest.ConfigurationTool.metainfo.xml"
test -f "$root/usr/share/icons/hicolor/48x48/apps/org.kest.ConfigurationTool.png"

# The installed program, started as a desktop would, must show its window.
xvfb-run -a -s "-screen 0 1280x1024x24" sh -c '
    "$0/usr/bin/KestConfigurationTool" & pid=$!
    for _ in $(seq 1 100); do
        if xwininfo -root -tree | grep -q "\"Kest Configuration Tool\""; then
            kill $pid; wait $pid 2>/dev/null; echo "window: shown"; exit 0
        fi
        sleep 0.1
    done
    kill $pid 2>/dev/null; echo "the installed program showed no window" >&2; exit 1
' "$root"
