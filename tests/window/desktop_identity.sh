#!/bin/sh
# Task bars and docks on X11 group a window with its launcher by WM_CLASS: the
# class of the real program's window must be the desktop entry's
# StartupWMClass.
#   desktop_identity.sh path/to/KestConfigurationTool path/to/entry.desktop
program=$1
entry=$2
expected=$(sed -n 's/^StartupWMClass=//p' "$entry")
if [ -z "$expected" ]; then
    echo "FAIL: $entry has no StartupWMClass"
    exit 1
fi
shown=$(xvfb-run -a -s "-screen 0 1600x1200x24" sh -c '
    QT_QPA_PLATFORM=xcb "$1" & pid=$!
    id=$(timeout 120 sh -c "xdotool search --sync --onlyvisible --pid $pid | head -n 1")
    [ -n "$id" ] && xprop -id "$id" WM_CLASS
    kill $pid
' sh "$program" 2>/dev/null)
# WM_CLASS(STRING) = "instance", "class"
class=$(echo "$shown" | sed -n 's/^WM_CLASS(STRING) = "[^"]*", "\([^"]*\)"$/\1/p')
if [ "$class" = "$expected" ]; then
    echo "PASS: WM_CLASS class \"$class\" is the entry's StartupWMClass"
    exit 0
fi
echo "FAIL: the window's WM_CLASS is \"$class\" (from: $shown), the entry says \"$expected\""
exit 1
