#!/bin/sh
# Every text the code gives to translation is in its part's catalogues: a
# text added or reworded without them would reach every reader in English.
# lupdate is run as update_translations runs it, on copies.
#   catalogues_current.sh LUPDATE CATALOGUES PART=FOLDER[,FOLDER…]…
set -eu
lupdate=$1 catalogues=$2; shift 2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
for entry in "$@"; do
    part=${entry%%=*}
    folders=$(printf '%s' "${entry#*=}" | tr ',' ' ')
    copies=""
    for language in de fr es it; do
        cp "$catalogues/${part}_$language.ts" "$work/"
        copies="$copies $work/${part}_$language.ts"
    done
    # shellcheck disable=SC2086
    "$lupdate" -silent -locations relative -no-obsolete -tr-function-alias translate+=Tr \
        $folders -ts $copies
    for copy in $copies; do
        missing=$(grep -c 'type="unfinished"' "$copy" || true)
        if [ "$missing" -gt 0 ]; then
            echo "FAIL: $(basename "$copy") lacks $missing text(s) of the code; run update_translations and translate them:"
            grep -B2 'type="unfinished"' "$copy" | grep '<source>' | head -n 5
            failed=1
        fi
    done
done
[ "$failed" -eq 0 ] && echo "PASS: every catalogue holds every text of its part"
exit $failed
