#!/bin/sh
# A closed list changed with the arrow keys tells a screen reader its new
# entry, and the menu bar's File menu is read by its name: the real program on an X server, its events read off a session's
# accessibility bus as a screen reader reads them.
#   accessibility_events.sh path/to/KestConfigurationTool
# Run inside xvfb-run and dbus-run-session.
set -eu
bin=$1
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
pids=""
trap 'for p in $pids; do kill "$p" 2>/dev/null || true; done; rm -rf "$work"' EXIT

/usr/libexec/at-spi-bus-launcher --launch-immediately & pids="$pids $!"
/usr/bin/python3 "$here/atspi_listener.py" >"$work/events" & pids="$pids $!"

# Waits until the events hold a line matching $1 (grep -E), at most 60 s:
# a bound for a loaded machine, not a measure.
wait_for() {
    tries=0
    until grep -Eq "$1" "$work/events"; do
        tries=$((tries + 1))
        if [ "$tries" -gt 600 ]; then
            echo "no event matching: $1" >&2
            echo "events:" >&2
            cat "$work/events" >&2
            exit 1
        fi
        sleep 0.1
    done
}
wait_for '^ready$'

QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb "$bin" & pids="$pids $!"
id=$(timeout 120 sh -c 'xdotool search --sync --onlyvisible --name "^Kest Configuration Tool\$" | head -n 1')
xdotool windowfocus --sync "$id"
wait_for '^focus\|push button\|Close\|'

# From Close back to the controller configuration list, closed.
xdotool key shift+Tab
wait_for '^focus\|combo box\|Controller Configuration:\|.*\|focused$'
cp "$work/events" "$work/before"

xdotool key Down
wait_for '^focus\|list item\|7 Sources, 6 Zones \(Halden\)\|combo box\|Controller Configuration:\|focused$'
xdotool key Down
wait_for '^focus\|list item\|6 Sources, 6 Zones\|combo box\|Controller Configuration:\|focused$'

# The layout the pick applied changed other lists; those raise no focus.
new=$(tail -n +"$(($(wc -l <"$work/before") + 1))" "$work/events")
others=$(printf '%s\n' "$new" | grep '^focus' | grep -v '|Controller Configuration:|' || true)
if [ -n "$others" ]; then
    echo "focus events from lists the user did not change:" >&2
    printf '%s\n' "$others" >&2
    exit 1
fi
echo "the new entries were announced"

# The menu bar as a screen reader finds it: Alt+F reads File in the menu
# bar, then the menu's first command; Down the next.
xdotool key alt+f
wait_for '^focus\|menu item\|File\|menu bar\|'
wait_for '^focus\|menu item\|New\|popup menu\|'
xdotool key Down
wait_for '^focus\|menu item\|Open\.\.\.\|popup menu\|'
echo "the File menu was read by its name"

# A send to a serial server on the loopback (a raw TCP listener that takes
# the frames): the line it leaves shows as a notification, which a screen
# reader reads out.
port=$(python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
mkfifo "$work/listening"
python3 -c "
import socket, sys
s = socket.socket(); s.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
s.bind(('127.0.0.1', $port)); s.listen(4)
print('listening', flush=True); sys.stdout.close()
while True:
    c, _ = s.accept()
    while c.recv(4096): pass
    c.close()
" >"$work/listening" & pids="$pids $!"
# The send must not come before the listener: a loaded machine starts
# Python slowly.
read -r _ <"$work/listening"
xdotool key Escape Escape
xdotool key ctrl+k
timeout 120 sh -c 'xdotool search --sync --onlyvisible --name "^Serial Server\$"' >/dev/null
xdotool key shift+Tab End Tab type 127.0.0.1
xdotool key Tab type "$port"
xdotool key Return
xdotool windowfocus --sync "$id"
# From the controller configuration list: Close, then the send button.
xdotool key Tab Tab space
wait_for "^showing\\|notification\\|Sent to socket://127\\.0\\.0\\.1:$port at [0-9]{2}:[0-9]{2}: 22 of 22 frames\\.\$"
echo "the send line was announced"
