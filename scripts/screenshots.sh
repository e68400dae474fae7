#!/bin/sh
# Starts the real program under Xvfb and saves pictures of the main window at
# scale 1 and 2, at start and with the Halden configuration picked, of the
# About box, of Site Details over the Halden site file, of the File menu, of
# the line a send leaves, and of the window on a 1366x768 laptop screen at
# 125 % (opened at its top), and of the main window in German into docs/.
#   scripts/screenshots.sh path/to/KestConfigurationTool
set -eu
bin=$(realpath "$1")
root="$(cd "$(dirname "$0")/.." && pwd)"
docs="$root/docs"
mkdir -p "$docs"

xvfb-run -a -s "-screen 0 2200x1600x24" sh -eu -c '
    bin=$1; docs=$2
    for scale in 1 2; do
        QT_SCALE_FACTOR=$scale "$bin" & pid=$!
        id=$(timeout 120 sh -c "xdotool search --sync --onlyvisible --name \"^Kest Configuration Tool\\\$\" | head -n 1")
        sleep 0.5
        suffix=""; [ "$scale" = 1 ] || suffix="@${scale}x"
        import -window "$id" "$docs/main-window$suffix.png"
        # From "Close", back to the controller-configuration list, one entry down.
        xdotool windowfocus --sync "$id" key shift+Tab Down
        sleep 0.5
        import -window "$id" "$docs/main-window-halden$suffix.png"
        if [ "$scale" = 1 ]; then
            xdotool windowfocus --sync "$id" key F1
            about=$(timeout 120 sh -c "xdotool search --sync --onlyvisible --name \"^About Kest Configuration Tool\\\$\" | head -n 1")
            sleep 0.5
            import -window "$about" "$docs/about-box.png"
        fi
        kill $pid; wait $pid 2>/dev/null || true
    done
' sh "$bin" "$docs"

# Site Details, from the context menu's key, over a site file with names.
xvfb-run -a -s "-screen 0 2200x1600x24" sh -eu -c '
    bin=$1; docs=$2; site=$3
    "$bin" "$site" & pid=$!
    id=$(timeout 120 sh -c "xdotool search --sync --onlyvisible --name \"^halden-site.kest - Kest Configuration Tool\\\$\" | head -n 1")
    sleep 0.5
    xdotool windowfocus --sync "$id" key Menu
    sleep 0.5
    xdotool key d
    details=$(timeout 120 sh -c "xdotool search --sync --onlyvisible --name \"^Site Details\\\$\" | head -n 1")
    sleep 0.5
    import -window "$details" "$docs/site-details.png"
    kill $pid; wait $pid 2>/dev/null || true
' sh "$bin" "$docs" "$root/tests/data/halden-site.kest"

# The File menu open from the menu bar, and the quiet line after a send to a
# serial server (a raw TCP listener on the loopback that takes the frames).
xvfb-run -a -s "-screen 0 2200x1600x24" sh -eu -c '
    bin=$1; docs=$2
    port=$(python3 -c "import socket; s=socket.socket(); s.bind((\"127.0.0.1\", 0)); print(s.getsockname()[1])")
    python3 -c "
import socket
s = socket.socket(); s.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
s.bind((\"127.0.0.1\", $port)); s.listen(4)
while True:
    c, _ = s.accept()
    while c.recv(4096): pass
    c.close()
" & server=$!
    "$bin" & pid=$!
    id=$(timeout 120 sh -c "xdotool search --sync --onlyvisible --name \"^Kest Configuration Tool\\\$\" | head -n 1")
    sleep 0.5
    xdotool windowfocus --sync "$id" key alt+f
    sleep 0.5
    eval "$(xdotool getwindowgeometry --shell "$id")"
    import -window root -crop "$((WIDTH + 40))x$((HEIGHT / 2))+$X+$Y" "$docs/main-window-file-menu.png"
    xdotool key Escape Escape
    # The raw TCP kind, the host, the port; then Send, from Close by Tab.
    xdotool key ctrl+k
    timeout 120 sh -c "xdotool search --sync --onlyvisible --name \"^Serial Server\\\$\"" >/dev/null
    sleep 0.3
    xdotool key shift+Tab End Tab type 127.0.0.1
    xdotool key Tab type "$port"
    xdotool key Return
    sleep 0.5
    xdotool windowfocus --sync "$id" key Tab space
    sleep 4
    import -window "$id" "$docs/main-window-sent.png"
    kill $pid $server; wait $pid 2>/dev/null || true
' sh "$bin" "$docs"

# Too small for the whole window: it takes the screen's height, scrolls, and
# opens at its top with the port list, the first choice, in view.
xvfb-run -a -s "-screen 0 1366x768x24" sh -eu -c '
    bin=$1; docs=$2
    QT_SCALE_FACTOR=1.25 "$bin" & pid=$!
    id=$(timeout 120 sh -c "xdotool search --sync --onlyvisible --name \"^Kest Configuration Tool\\\$\" | head -n 1")
    sleep 0.5
    import -window root "$docs/main-window-1366x768-125.png"
    kill $pid; wait $pid 2>/dev/null || true
' sh "$bin" "$docs"

# The window in German, the language as the system gives it.
xvfb-run -a -s "-screen 0 2200x1600x24" env -u LANGUAGE -u LC_ALL -u LC_MESSAGES \
    LANG=de_DE.UTF-8 sh -eu -c '
    bin=$1; docs=$2
    "$bin" & pid=$!
    id=$(timeout 120 sh -c "xdotool search --sync --onlyvisible --name \"^Kest Configuration Tool\\\$\" | head -n 1")
    sleep 0.5
    import -window "$id" "$docs/main-window-de.png"
    kill $pid; wait $pid 2>/dev/null || true
' sh "$bin" "$docs"
ls -l "$docs"/*.png
