#!/bin/sh
# Runs every kest-config recipe of the README (its sh blocks that name
# kest-config) and of the manual pages (their EXAMPLES), each in a folder of
# its own holding the site files the recipes name, with no input, under a
# time bound. A recipe passes when it ends within its bound and no
# kest-config in it was misunderstood (status 2) or killed; without hardware
# a send to a COM port fails, as it would on a machine without a Kest.
# $1: the folder of the built kest-config.
# Runs inside a private mount namespace without the machine's serial ports,
# so that no recipe's COMn can reach one.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
program=$(cd "$1" && pwd)/kest-config
bound=${KEST_RECIPE_SECONDS:-60}

if [ "${KEST_RECIPES_INSIDE:-}" != 1 ]; then
    if ! sh "$root/scripts/windows/without-serial-ports.sh" true 2>/dev/null; then
        echo "SKIPPED: no private mount namespace here to hide the machine's serial ports in"
        exit 0
    fi
    exec env KEST_RECIPES_INSIDE=1 sh "$root/scripts/windows/without-serial-ports.sh" \
        sh "$0" "$@"
fi

# Lock files of their own: the namespace's pseudo-terminals are numbered
# from 0 again, and another program's lock of the machine's /dev/pts/0 would
# stand for this /dev/pts/0 too.
for locks in /run/lock /var/lock; do
    [ -d "$locks" ] && [ ! -L "$locks" ] && mount -t tmpfs -o mode=1777 kest-locks "$locks"
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The recipes, one file each: README blocks as they are; manual examples
# with scdoc's line breaks (++) and escapes undone.
mkdir "$work/recipes"
awk -v out="$work/recipes/readme" '
    /^ *```sh$/ { inside = 1; text = ""; next }
    inside && /^ *```$/ {
        inside = 0
        if (text ~ /kest-config([ \t]|$)/) { n++; file = out "-" n ".sh"; printf "%s", text > file; close(file) }
        next
    }
    inside { sub(/^  /, ""); text = text $0 "\n" }
' "$root/README.md"
for page in "$root"/docs/man/*.scd; do
    name=$(basename "$page" .scd)
    awk -v out="$work/recipes/$name" '
        /^# / { examples = ($0 == "# EXAMPLES"); next }
        !examples { next }
        /^\t/ || continued {
            line = $0; sub(/^\t/, "", line)
            continued = sub(/\+\+$/, "", line)
            gsub(/\\\*/, "*", line)
            text = text line "\n"
            if (!continued) { n++; file = out "-" n ".sh"; printf "%s", text > file; close(file); text = "" }
            next
        }
    ' "$page"
done

# kest-config as the recipes call it: the built one, each status noted.
mkdir "$work/bin"
cat >"$work/bin/kest-config" <<EOF
#!/bin/sh
"$program" "\$@"
status=\$?
echo "\$status kest-config \$*" >>"\$KEST_RECIPE_LOG"
exit \$status
EOF
chmod +x "$work/bin/kest-config"

count=0
failed=0
for recipe in "$work"/recipes/*.sh; do
    count=$((count + 1))
    name=$(basename "$recipe" .sh)
    dir="$work/run-$name"
    mkdir -p "$dir/sites"
    for site in hall.kest halden.kest sites/lodge.kest sites/barn.kest; do
        # Not where the recipe writes one itself.
        grep -q -- "-o $site" "$recipe" && continue
        "$program" new --model Kest-8 --configuration "7 Sources, 6 Zones (Halden)" -o "$dir/$site"
    done
    log="$dir/.statuses"
    : >"$log"
    status=0
    (cd "$dir" && PATH="$work/bin:$PATH" KEST_RECIPE_LOG="$log" \
        timeout -k 5 "$bound" sh "$recipe" </dev/null >"$dir/.out" 2>&1) || status=$?
    verdict=""
    if [ "$status" -eq 124 ] || [ "$status" -eq 137 ]; then
        verdict="did not end within $bound s"
    elif [ ! -s "$log" ]; then
        verdict="ran no kest-config"
    elif awk '$1 == 2 || $1 >= 126 { bad = 1 } END { exit !bad }' "$log"; then
        verdict="a kest-config in it was misunderstood or killed"
    fi
    if [ -n "$verdict" ]; then
        failed=$((failed + 1))
        echo "FAIL $name: $verdict" >&2
        sed 's/^/    /' "$recipe" >&2
        echo "  statuses:" >&2
        sed 's/^/    /' "$log" >&2
        echo "  output:" >&2
        sed 's/^/    /' "$dir/.out" >&2
    else
        echo "ok   $name: $(awk '{ printf "%s%s", sep, $1; sep = " " }' "$log")"
    fi
done
if [ "$count" -eq 0 ]; then
    echo "no recipes found" >&2
    exit 1
fi
echo "$count recipes, $failed failed"
[ "$failed" -eq 0 ]
