#!/bin/sh
# The package check refuses a package whose program misses one hardening
# flag or is not stripped as Debian strips, each case shown by a copy of
# DEB whose kest-config is a small program built that way; DEB itself
# passes the same gate.
#   hardening_gate.sh DEB
set -eu
deb=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)
check="$here/../../scripts/check-package.sh"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
status=0

hardened="-O2 -D_FORTIFY_SOURCE=2 -fstack-protector-strong -fPIE -pie -Wl,-z,relro -Wl,-z,now"
# case: what the check must say | compiler flags | strip's options
cases="hardening-no-bindnow|$hardened -Wl,-z,lazy|--remove-section=.comment
hardening-no-fortify-functions|$hardened -U_FORTIFY_SOURCE|--remove-section=.comment
binary-has-unneeded-section|$hardened|
without the stack protector|$hardened -fno-stack-protector|--remove-section=.comment"

n=0
while IFS='|' read -r expected flags strip_options; do
    n=$((n + 1))
    tree=$dir/tree$n
    dpkg-deb --raw-extract "$deb" "$tree"
    # shellcheck disable=SC2086
    gcc $flags "$here/unhardened.c" -o "$tree/usr/bin/kest-config"
    # shellcheck disable=SC2086
    strip $strip_options "$tree/usr/bin/kest-config"
    (cd "$tree" && find usr -type f -exec md5sum {} + >DEBIAN/md5sums)
    bad=$dir/kest-configuration-tool_$(dpkg-deb -f "$deb" Version)_amd64.deb
    dpkg-deb --root-owner-group --build "$tree" "$bad" >/dev/null
    if sh "$check" "$bad" >"$dir/out" 2>&1; then
        echo "FAIL: the package check passed a kest-config with $expected" >&2
        status=1
    elif ! grep -q -- "$expected" "$dir/out"; then
        echo "FAIL: the package check failed, but not on $expected:" >&2
        cat "$dir/out" >&2
        status=1
    else
        echo "refused: $expected"
    fi
    rm -rf "$tree" "$bad"
done <<END
$cases
END

if sh "$check" "$deb" >"$dir/out" 2>&1; then
    echo "passed: $(basename "$deb")"
else
    cat "$dir/out" >&2
    echo "FAIL: the package check refused $deb" >&2
    status=1
fi
exit "$status"
