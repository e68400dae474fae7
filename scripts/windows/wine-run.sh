#!/bin/sh
# Runs a Windows test program under Wine for CTest. QtTest writes its report
# to a file, shown afterwards: through Wine's console it would come out
# garbled or not at all. Wine's own chatter is left out.
out=$(mktemp --suffix=.txt)
wine "$@" -o "$out,txt" >/dev/null 2>&1
status=$?
cat "$out"
rm -f "$out"
exit $status
