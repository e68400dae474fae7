#!/bin/sh
# Run by wine_peer, with KEST_PTY naming its pseudo-terminal: maps COM1 to it
# and sends through the window on COM1, then tries COM2, which has nothing.
set -eu
build=$1
host=$2
wine reg add 'HKLM\Software\Wine\Ports' /v COM1 /d "$KEST_PTY" /f >/dev/null 2>&1
wineserver -k 2>/dev/null || true # the mapping is read when Wine starts
wineserver -w
# Records the line settings Wine gives the device.
LD_PRELOAD=$host/libline_settings_log.so "$(dirname "$0")/wine-run.sh" "$build/windows_send.exe"
