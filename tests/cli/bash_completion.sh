#!/bin/bash
# The shipped bash completion of kest-config, loaded as bash-completion loads
# it, answers what a user's Tab asks. $1: the completion file.
set -u
completion=$1
if [ ! -f /usr/share/bash-completion/bash_completion ]; then
    echo "SKIPPED: bash-completion is not installed"
    exit 0
fi
. /usr/share/bash-completion/bash_completion
. "$completion"

status=0
# expect "WORDS ..." "CANDIDATES": completes the last word of the line.
expect() {
    local line=$1 want=$2
    read -r -a COMP_WORDS <<<"$line"
    [[ $line == *" " ]] && COMP_WORDS+=("")
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    COMP_LINE=$line
    COMP_POINT=${#line}
    COMPREPLY=()
    _kest_config
    local got
    got=$(printf '%s\n' "${COMPREPLY[@]}" | sort | tr '\n' ' ')
    got=${got% }
    if [ "$got" != "$want" ]; then
        echo "'$line': got [$got], want [$want]" >&2
        status=1
    fi
}

expect "kest-config s" "send sheet"
expect "kest-config mo" "monitor"
expect "kest-config --v" "--version"
expect "kest-config help f" "frames"
expect "kest-config send hall.kest --p" "--port"
expect "kest-config monitor --" "--help --json --port --sequences --timeout --virtual"
expect "kest-config new --" "--configuration --force --help --model --name --output"
expect "kest-config new --model K" "Kest-4 Kest-8"
expect "kest-config new --configuration 7" '7\ Sources\,\ 6\ Zones\ \(Halden\)'
expect "kest-config new --configuration St" "Stand-Alone"
expect "kest-config frames x --format " "binary hex"
expect "kest-config send hall.kest --port COM1" "COM1 COM10 COM11 COM12"
expect "kest-config send --inventory fleet.csv --j" "--jobs --json"
expect "kest-config send --inventory fleet.csv --re" "--report --retry-failed"
expect "kest-config sheet --" "--help --inventory --output"
expect "kest-config d" "diff"
exit $status
