#!/bin/sh
# Two builds of the same source give the same package, byte for byte: built
# in folders of different names and depths, from files of different mtimes,
# at different times, under umask 0022 and 0002. Each build's SHA256SUMS
# must pass sha256sum -c.
#   reproducible.sh SOURCE_DIR deb
#       two fresh builds of the .deb, compared
#   reproducible.sh SOURCE_DIR zip ZIP
#       one fresh Windows build's zip compared with ZIP (make windows: the
#       environment of scripts/windows/check.sh)
set -eu
source=$(cd "$1" && pwd)
kind=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The source as a checkout has it: what git tracks and what it would add,
# none of the source folder's builds.
copy() {
    mkdir -p "$1"
    if git -C "$source" rev-parse --show-toplevel >/dev/null 2>&1; then
        (cd "$source" && git ls-files -z --cached --others --exclude-standard |
            xargs -0 sh -c 'for f; do [ -e "$f" ] && printf "%s\n" "$f"; done' sh |
            tar -cf - -T -) | tar -C "$1" -xf -
    else
        tar -C "$source" --exclude=./build --exclude=./.git -cf - . | tar -C "$1" -xf -
    fi
}

# build SOURCE UMASK KIND: the package in SOURCE/build/PRESET, its path printed.
build() {
    (
        umask "$2"
        cd "$1"
        if [ "$3" = deb ]; then preset=default; generator=DEB; else preset=windows; generator=ZIP; fi
        cmake --preset "$preset" -DBUILD_TESTING=OFF >"$work/log" 2>&1 &&
            cmake --build --preset "$preset" >>"$work/log" 2>&1 &&
            (cd "build/$preset" && cpack -G "$generator" >>"$work/log" 2>&1) ||
            { cat "$work/log" >&2; echo "FAIL: the build in $1 failed" >&2; exit 1; }
        (cd "build/$preset" && sha256sum -c SHA256SUMS >&2) ||
            { echo "FAIL: SHA256SUMS in $1/build/$preset does not match" >&2; exit 1; }
        ls "$PWD/build/$preset"/*."$3"
    )
}

# Where two packages differ, member by member.
explain() {
    n=0
    for p in "$1" "$2"; do
        n=$((n + 1))
        mkdir -p "$work/tree$n"
        case $p in
            *.deb) dpkg-deb --raw-extract "$p" "$work/tree$n"
                dpkg-deb -c "$p" >"$work/list$n"; ar tv "$p" >>"$work/list$n" ;;
            *.zip) (cd "$work/tree$n" && cmake -E tar xf "$p")
                cmake -E tar tvf "$p" >"$work/list$n" ;;
        esac
    done
    diff -r "$work/tree1" "$work/tree2" >&2 || true
    diff "$work/list1" "$work/list2" >&2 || true
}

# The commit's time, which the source folder's own builds take from git and
# the copies, without git, could not.
if [ -z "${SOURCE_DATE_EPOCH:-}" ] && git -C "$source" rev-parse --show-toplevel >/dev/null 2>&1; then
    SOURCE_DATE_EPOCH=$(git -C "$source" log -1 --format=%ct)
    export SOURCE_DATE_EPOCH
fi

one=$work/one/src
two=$work/a-second-folder/deeper/kest-configuration-tool
copy "$one"
copy "$two"
# The second copy's files as an older checkout left them.
find "$two" -exec touch -h -d '2001-02-03 04:05:06' {} +

if [ "$kind" = deb ]; then
    first=$(build "$one" 0022 deb)
    second=$(build "$two" 0002 deb)
else
    first=$(realpath "$3")
    second=$(build "$two" 0002 zip)
fi
if cmp "$first" "$second"; then
    echo "reproducible: $(basename "$first"), $(sha256sum <"$first" | cut -d' ' -f1)"
else
    explain "$first" "$second"
    echo "FAIL: two builds of the same source gave different packages: $first, $second" >&2
    exit 1
fi
