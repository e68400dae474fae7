#!/bin/bash
# The shipped bash completion of kest-config, loaded as bash-completion loads
# it, answers what a user's Tab asks. $1: the completion file; $2: the built
# kest-config; $3: scripts/windows/without-serial-ports.sh, in whose /dev the
# --port cases run, away from the machine's own serial ports.
set -u
completion=$1
program=$2
hide=$3
if [ ! -f /usr/share/bash-completion/bash_completion ]; then
    echo "SKIPPED: bash-completion is not installed"
    exit 0
fi
if [ -z "${KEST_COMPLETION_HIDDEN:-}" ] && sh "$hide" true 2>/dev/null; then
    exec env KEST_COMPLETION_HIDDEN=1 sh "$hide" bash "$0" "$@"
fi
. /usr/share/bash-completion/bash_completion
. "$completion"

status=0
# expect "WORDS ..." "CANDIDATES": completes the last word of the line, its
# words broken at spaces and colons as the shell breaks them.
expect() {
    local line=$1 want=$2 word
    COMP_WORDS=()
    for word in $line; do
        while [[ $word == *:* ]]; do
            [ -n "${word%%:*}" ] && COMP_WORDS+=("${word%%:*}")
            COMP_WORDS+=(":")
            word=${word#*:}
        done
        [ -n "$word" ] && COMP_WORDS+=("$word")
    done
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
expect "kest-config diff a.kest b.kest --" "--help --json"
# A serial server's two forms, typed up to a colon or not.
expect "kest-config send hall.kest --port r" "rfc2217://"
expect "kest-config monitor --port so" "socket://"
expect "kest-config send hall.kest --port rfc2217:" "//"

if [ -z "${KEST_COMPLETION_HIDDEN:-}" ]; then
    echo "SKIPPED: the --port cases need a private mount namespace to hide the machine's ports in"
    exit $status
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The built program, as the user's PATH finds it: every COM name, the
# server forms and the devices its port list names, as Python reads it.
mkdir "$work/built" && ln -s "$(realpath "$program")" "$work/built/kest-config"
listed=$(PATH=$work/built:$PATH kest-config ports --json) || { echo "ports --json failed"; exit 1; }
devices=$(python3 -c 'import json, sys
print(" ".join(p["device"] for p in json.loads(sys.argv[1])))' "$listed")
serials=$(python3 -c 'import json, sys
print(" ".join("usb:" + p["serialNumber"] for p in json.loads(sys.argv[1]) if p["serialNumber"]))' \
    "$listed")
# shellcheck disable=SC2086 # a word each
everything=$(printf '%s\n' COM{1..12} rfc2217:// socket:// $devices $serials | sort | tr '\n' ' ')
PATH=$work/built:$PATH expect "kest-config send hall.kest --port " "${everything% }"

# Two adapters plugged in with serial numbers and one without: what the
# program's port list would say of them, in its own keys and layout.
mkdir "$work/adapters"
python3 - "$listed" >"$work/adapters/ports.json" <<'PY'
import json, sys
listed = json.loads(sys.argv[1])
keys = listed[0] if listed else {"port": "", "device": "", "description": "", "manufacturer": "",
                                 "serialNumber": "", "vendorId": None, "productId": None,
                                 "inUse": False, "heldBy": None}
adapters = []
for n, (device, serial) in enumerate([("/dev/ttyUSB0", "A10K3X"), ("/dev/ttyUSB1", "A10K3Y"),
                                      ("/dev/ttyACM0", "")], start=1):
    adapter = dict(keys, port="COM%d" % n, device=device, serialNumber=serial,
                   description="FT232R USB UART", vendorId="0403", productId="6001")
    adapters.append(adapter)
print(json.dumps(adapters, indent=4, sort_keys=True))
PY
cat >"$work/adapters/kest-config" <<STANDIN
#!/bin/sh
[ "\$*" = "ports --json" ] && exec cat "$work/adapters/ports.json"
exit 2
STANDIN
chmod +x "$work/adapters/kest-config"
PATH=$work/adapters:$PATH expect "kest-config send hall.kest --port u" "usb:A10K3X usb:A10K3Y"
PATH=$work/adapters:$PATH expect "kest-config send hall.kest --port usb:" "A10K3X A10K3Y"
PATH=$work/adapters:$PATH expect "kest-config monitor --port usb:A10K3Y" "A10K3Y"
PATH=$work/adapters:$PATH expect "kest-config send hall.kest --port /dev/ttyU" \
    "/dev/ttyUSB0 /dev/ttyUSB1"
# The program as the user typed it, by its path.
expect "$work/adapters/kest-config send hall.kest --port usb:A" "A10K3X A10K3Y"

# /dev/serial/by-id/ names, and any other path as a file.
mkdir -p /dev/serial/by-id
ln -s ../../ttyUSB1 /dev/serial/by-id/usb-FTDI_FT232R_USB_UART_A10K3Y-if00-port0
PATH=$work/built:$PATH expect "kest-config send hall.kest --port /dev/serial/" \
    "/dev/serial/by-id/usb-FTDI_FT232R_USB_UART_A10K3Y-if00-port0"
PATH=$work/built:$PATH expect "kest-config send hall.kest --port /dev/pt" "/dev/ptmx /dev/pts"
exit $status
