#!/bin/sh
# Run by wine_building_peer, with KEST_COM_PORTS naming the device of each
# COM port ("COM1=/dev/pts/3 COM2=..."): maps those ports alone and sends
# the building through the window, which KEST_BUILDING_DIR's inventory names.
set -eu
build=$1
# Only these ports: none left from an earlier run's mapping.
wine reg delete 'HKLM\Software\Wine\Ports' /f >/dev/null 2>&1 || true
for entry in $KEST_COM_PORTS; do
    wine reg add 'HKLM\Software\Wine\Ports' /v "${entry%%=*}" /d "${entry#*=}" /f >/dev/null 2>&1
done
wineserver -k 2>/dev/null || true # the mapping is read when Wine starts
wineserver -w
# The prefix as it was for the steps after this one.
trap 'wine reg delete "HKLM\Software\Wine\Ports" /f >/dev/null 2>&1 || true; wineserver -k 2>/dev/null || true' EXIT
"$(dirname "$0")/wine-run.sh" "$build/windows_building.exe"
