#!/bin/sh
# Compiles the Windows resource script with the MinGW resource compiler and
# checks what the compiled resources hold.
#   check-windows-resources.sh OUT_DIR GENERATED_DIR VERSION
# GENERATED_DIR holds the build's VersionInfo.rc, which must say VERSION.
set -eu
resources="$(cd "$(dirname "$0")/../resources" && pwd)"
[ $# -eq 3 ] || { echo "usage: $0 OUT_DIR GENERATED_DIR VERSION" >&2; exit 2; }
out="$1/KestConfigurationTool.res"
generated=$(cd "$2" && pwd)
version=$3
# VERSIONINFO's four numbers, as windres lists them.
numbers=$(echo "$version.0.0.0" | cut -d. -f1-4 | sed 's/\./, /g')
windres=x86_64-w64-mingw32-windres
command -v "$windres" >/dev/null || { echo "$windres not found (binutils-mingw-w64-x86-64)" >&2; exit 1; }

(cd "$resources" && "$windres" --preprocessor=cpp -I "$generated" KestConfigurationTool.rc -O res -o "$out")
listing=$("$windres" -i "$out" -O rc)

fail() { echo "KestConfigurationTool.rc: $1" >&2; exit 1; }
[ "$(printf '%s\n' "$listing" | grep -c 'RT_ICON \*/')" -eq 8 ] || fail "icon 128 should hold 8 images"
printf '%s\n' "$listing" | grep -q '^128 14 /\* RT_GROUP_ICON \*/' || fail "no icon group 128"
printf '%s\n' "$listing" | grep -q '^1 24 /\* RT_MANIFEST \*/' || fail "no manifest"
printf '%s\n' "$listing" | grep -q '101, "&About KestConfigurationTool..."' || fail "no string 101"
for text in "FILEVERSION $numbers" "PRODUCTVERSION $numbers" \
    "VALUE \"FileVersion\", \"$version\"" "VALUE \"ProductVersion\", \"$version\"" \
    'VALUE "InternalName", "KestConfigurationTool.exe"' \
    'VALUE "OriginalFilename", "KestConfigurationTool.exe"' \
    'VALUE "Translation", 0x409, 1252' 'BLOCK "040904e4"' \
    'VALUE "CompanyName", "The Kest Configuration Tool developers"' \
    'VALUE "FileDescription", "Kest Configuration Tool"' \
    'VALUE "ProductName", "Kest Configuration Tool"' \
    'VALUE "LegalCopyright", "Copyright (c) 2026 The Kest Configuration Tool developers. MIT License."'; do
    printf '%s\n' "$listing" | grep -qF "$text" || fail "version block lacks: $text"
done
if printf '%s\n' "$listing" | grep -q 'TODO'; then fail "version block holds a template text"; fi
echo "Windows resources compile: $out"
