#!/bin/sh
# A logout's SIGTERM ends the real window, even while it shows a message
# box: it closes by itself, and the program exits with status 0 rather than
# dying by the signal. $1: KestConfigurationTool.
program=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
printf 'format = 1\nmodel = "Kest-9"\n' >"$dir/broken.kest"
result=$(xvfb-run -a -s "-screen 0 1600x1200x24" sh -c '
    QT_QPA_PLATFORM=xcb "$1" "$2" & pid=$!
    # The message about the file, captioned with the program name.
    id=$(timeout 20 xdotool search --sync --onlyvisible --name "^KestConfigurationTool\$" | head -n 1)
    if [ -z "$id" ]; then kill $pid; echo "no window"; exit; fi
    kill -TERM $pid
    # A guard against a hang, not a measure: the window must not wait for anyone.
    ( sleep 30; kill -KILL $pid 2>/dev/null ) >/dev/null 2>&1 & guard=$!
    wait $pid; status=$?
    kill $guard 2>/dev/null
    echo "status $status"
' sh "$program" "$dir/broken.kest" 2>/dev/null)
if [ "$result" = "status 0" ]; then
    echo "PASS: SIGTERM closed the window, status 0"
    exit 0
fi
echo "FAIL: after SIGTERM: $result"
exit 1
