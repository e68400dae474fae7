#!/bin/sh
# Unpacks the Windows zip, checks that every library its programs load is
# in it or part of Windows itself, that they are stripped, that it carries
# the licences, and starts the program under Wine with no other folder to
# load libraries from, until its window shows.
set -eu
zip=$1
dir=$(mktemp -d)
trap 'wineserver -k 2>/dev/null || true; rm -rf "$dir"' EXIT
(cd "$dir" && cmake -E tar xf "$zip")
top=$(find "$dir" -mindepth 1 -maxdepth 1 -type d)
ls -R "$top"

# Windows' own libraries; anything else must come in the zip.
status=0
for module in $(find "$top" -name '*.exe' -o -name '*.dll'); do
    for needed in $(x86_64-w64-mingw32-objdump -p "$module" | sed -n 's/^[[:space:]]*DLL Name: //p'); do
        found=$(find "$top" -maxdepth 1 -iname "$needed" | head -n 1)
        [ -n "$found" ] && continue
        # API sets: names the Windows loader resolves to its own libraries.
        case $needed in api-ms-win-* | API-MS-WIN-* | ext-ms-*) continue ;; esac
        if [ -z "$(find /usr/lib/x86_64-linux-gnu/wine/x86_64-windows -maxdepth 1 -iname "$needed")" ]; then
            echo "$(basename "$module") needs $needed, which is neither in the zip nor part of Windows" >&2
            status=1
        fi
    done
done
[ "$status" -eq 0 ] || exit 1

# A small download: no debugging information, and only the plugins it loads.
for module in $(find "$top" -name '*.exe' -o -name '*.dll'); do
    if x86_64-w64-mingw32-objdump -h "$module" | grep -q ' \.debug_'; then
        echo "$(basename "$module") is not stripped" >&2
        status=1
    fi
done
# Every program and library the zip brings is linked for ASLR and DEP.
# shellcheck disable=SC2046
python3 "$(dirname "$0")/../../tests/windows/pe_hardening.py" $(find "$top" -name '*.exe' -o -name '*.dll') ||
    status=1
plugins=$(cd "$top" && find . -mindepth 2 -name '*.dll' | sort | tr '\n' ' ')
if [ "$plugins" != "./platforms/qwindows.dll ./styles/qwindowsvistastyle.dll " ]; then
    echo "the zip should hold only the plugins the program loads, not: $plugins" >&2
    status=1
fi
for notice in LICENSE.txt THIRD-PARTY-NOTICES.txt; do
    [ -s "$top/$notice" ] || { echo "the zip has no $notice" >&2; status=1; }
done
# Qt's own buttons and dialogs in each language the tool speaks.
for language in de fr es it; do
    [ -s "$top/translations/qtbase_$language.qm" ] ||
        { echo "the zip has no Qt catalogue for $language" >&2; status=1; }
done
[ "$status" -eq 0 ] || exit 1
# The console program runs from the zip too, and its exit status comes back.
# It says the version the zip is named for.
version=$(basename "$zip" | sed -n 's/^KestConfigurationTool-\(.*\)-win64\.zip$/\1/p')
said=$(WINEPATH='' wine "$top/kest-config.exe" --version 2>/dev/null | tr -d '\r')
case $said in
    "kest-config $version") echo "check-zip: $said runs from the zip" ;;
    *) echo "check-zip: kest-config.exe from the zip did not say \"kest-config $version\" ($said)" >&2; exit 1 ;;
esac
if WINEPATH='' wine "$top/kest-config.exe" no-such-command >/dev/null 2>&1; then
    echo "check-zip: kest-config.exe said success for an unknown command" >&2
    exit 1
fi

WINEPATH='' wine "$top/KestConfigurationTool.exe" >/dev/null 2>&1 &
for _ in $(seq 1 60); do
    if xdotool search --name '^Kest Configuration Tool$' >/dev/null 2>&1; then
        echo "check-zip: the program from the zip shows its window"
        exit 0
    fi
    sleep 1
done
echo "check-zip: the program from the zip showed no window within 60 s" >&2
exit 1
