#!/bin/sh
# Run by wine_monitor_peer, with KEST_PTY naming its pseudo-terminal: maps
# COM1 to it and runs the monitor of kest-config.exe on COM1 until it has one
# configuration.
set -eu
build=$1
wine reg add 'HKLM\Software\Wine\Ports' /v COM1 /d "$KEST_PTY" /f >/dev/null 2>&1
wineserver -k 2>/dev/null || true # the mapping is read when Wine starts
wineserver -w
exec wine "$build/kest-config.exe" monitor --port COM1 --sequences 1 --timeout 60
