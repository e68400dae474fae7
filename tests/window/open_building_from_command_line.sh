#!/bin/sh
# An inventory named on the command line opens as a building beside the main
# window, as a double-click on it or File > Open Building… opens it; a bad
# one is refused in a message and only the main window opens.
#   open_building_from_command_line.sh path/to/KestConfigurationTool
set -eu
tool=$(realpath "$1")
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT

# Written by the kest-config beside the program, which the building sends with.
"$(dirname "$tool")/kest-config" new --model Kest-8 --configuration "8 Sources, 8 Zones" \
    -o "$dir/lodge.kest"
# The port needs no device for the building to open: its row says so.
printf 'label,port,site\nLodge,%s/ttyUSB-none,lodge.kest\n' "$dir" > "$dir/fleet.csv"
printf 'label,port,site\nLodge,%s/ttyUSB-none,missing.kest\n' "$dir" > "$dir/bad.csv"

# The windows themselves, under a display of their own. The timeouts only
# keep a broken build from hanging the test.
xvfb-run -a -s "-screen 0 1280x1024x24" sh -eu -c '
    tool=$1; dir=$2
    fail() { echo "FAIL: $*" >&2; exit 1; }
    "$tool" "$dir/fleet.csv" & pid=$!
    timeout 60 xdotool search --sync --onlyvisible \
        --name "^fleet\.csv - Building - Kest Configuration Tool\$" >/dev/null ||
        fail "no building window for the inventory it was given"
    xdotool search --onlyvisible --name "^Kest Configuration Tool\$" >/dev/null ||
        fail "the main window is not there beside the building"
    kill $pid; wait $pid 2>/dev/null || true

    "$tool" "$dir/bad.csv" & pid=$!
    # The message box is captioned with the program name.
    timeout 60 xdotool search --sync --onlyvisible --name "^KestConfigurationTool\$" >/dev/null ||
        fail "no message about the bad inventory"
    if xdotool search --onlyvisible --name "Building" >/dev/null; then
        fail "a building window opened for a bad inventory"
    fi
    kill $pid; wait $pid 2>/dev/null || true
' sh "$tool" "$dir"
echo "PASS"
