#!/bin/sh
# The .kest type as the desktop learns it: the MIME package compiles with
# the system's own tool into a glob for *.kest, and the desktop entry takes
# that type and a file argument.
#   desktop_integration.sh path/to/resources/linux
set -eu
linux=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

mkdir -p "$dir/mime/packages"
cp "$linux/org.kest.ConfigurationTool.xml" "$dir/mime/packages/"
update-mime-database "$dir/mime"
grep -qx '50:application/x-kest-site:\*\.kest' "$dir/mime/globs2" ||
    fail "no glob for *.kest: $(cat "$dir/mime/globs2")"
[ -f "$dir/mime/application/x-kest-site.xml" ] || fail "type not compiled"

entry="$linux/org.kest.ConfigurationTool.desktop"
desktop-file-validate "$entry"
grep -qx 'MimeType=application/x-kest-site;' "$entry" || fail "desktop entry lacks the type"
grep -q '^Exec=KestConfigurationTool %f$' "$entry" || fail "desktop entry passes no file"
echo "PASS"
