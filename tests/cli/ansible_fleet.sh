#!/bin/sh
# The example playbook in docs/, run by ansible-playbook against this
# machine as three hosts: one sends into a virtual Kest (kest-config monitor
# --virtual), which must decode the whole configuration, the second's port
# is not there, the third cannot be reached (ssh to a closed port on the
# loopback). First in check mode (a dry run each, nothing changed), then for
# real (reports in the folder the user names, under the current folder, and
# the hosts to send again in retry.txt), then with the limit the playbook
# advises: once with the second's Kest there and the third still out of
# reach, once with both there.
set -u
program=$(realpath "$1")
source_dir=$(realpath "$2")
command -v ansible-playbook >/dev/null || {
    echo "SKIP: ansible-playbook is not installed (scripts/install-deps.sh installs it)"
    exit 77
}
work=$(mktemp -d)
monitor_pid=
cleanup() {
    [ -n "$monitor_pid" ] && kill "$monitor_pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*"; exit 1; }

"$program" new --model Kest-8 --configuration "7 Sources, 6 Zones (Halden)" -o "$work/site.kest" ||
    fail "new"
fingerprint=$("$program" check "$work/site.kest" | sed -n 's/^Frames: 22, fingerprint //p')
[ -n "$fingerprint" ] || fail "no fingerprint from check"

# A virtual Kest, its device in $device; its lines in $work/$1.txt.
start_monitor() {
    "$program" monitor --virtual --sequences 1 --timeout 120 >"$work/$1.txt" 2>&1 &
    monitor_pid=$!
    device=
    for _ in $(seq 100); do
        device=$(head -n 1 "$work/$1.txt")
        [ -n "$device" ] && break
        sleep 0.1
    done
    [ -n "$device" ] || fail "the virtual Kest gave no device"
}
# The three hosts: lounge on port $1, bar on $2, attic on $3 if given,
# else out of reach.
hosts() {
    python=$(command -v python3)
    attic="ansible_host=127.0.0.1 ansible_port=1 ansible_user=kest"
    [ $# -eq 3 ] && attic="ansible_connection=local kest_port=$3"
    cat >"$work/hosts.ini" <<HOSTS
[kest_sites]
lounge ansible_connection=local kest_port=$1 kest_label="Lounge, east"
bar ansible_connection=local kest_port=$2
attic $attic

[kest_sites:vars]
ansible_python_interpreter=$python
kest_site=$work/site.kest
kest_config=$program
HOSTS
}
# Runs the playbook from $work/run as a user would; its output in
# $work/$1.txt, its status in $played.
play() {
    name=$1
    shift
    (cd "$work/run" && HOME=$work TMPDIR=$work/tmp ANSIBLE_LOCAL_TEMP=$work/ansible-tmp \
        ANSIBLE_REMOTE_TEMP=$work/ansible-tmp ANSIBLE_NOCOLOR=1 \
        ANSIBLE_HOST_KEY_CHECKING=False ANSIBLE_TIMEOUT=10 \
        ansible-playbook -i "$work/hosts.ini" "$source_dir/docs/fleet-playbook.yml" "$@" \
        >"$work/$name.txt" 2>&1)
    played=$?
}
# The PLAY RECAP line of host $2 in run $1.
recap() { sed -n "s/^$2 *: //p" "$work/$1.txt"; }
mkdir "$work/run" "$work/tmp"
missing=$work/ttyUSB-not-here

start_monitor monitor
hosts "$device" "$missing"

# Check mode: a dry run on each host, which fails where a send would fail,
# and nothing sent, fetched or left behind.
play check --check
[ "$played" -ne 0 ] || { cat "$work/check.txt"; fail "check mode ended with 0"; }
recap check lounge | grep -q "failed=0" || { cat "$work/check.txt"; fail "lounge failed in check mode"; }
recap check bar | grep -q "failed=1" || { cat "$work/check.txt"; fail "bar did not fail in check mode"; }
recap check attic | grep -q "unreachable=1" || { cat "$work/check.txt"; fail "attic was reached"; }
grep -q "kest-config ended with status 4" "$work/check.txt" ||
    { cat "$work/check.txt"; fail "check mode did not say why bar fails"; }
[ -z "$(ls -A "$work/run")" ] || fail "check mode left $(ls -A "$work/run") in the current folder"
[ -z "$(ls -A "$work/tmp")" ] || fail "check mode left $(ls -A "$work/tmp") in the temporary folder"
[ "$(wc -l <"$work/monitor.txt")" -eq 1 ] || { cat "$work/monitor.txt"; fail "check mode sent"; }

# For real, the reports into a folder the user names, under the current one.
play real -e kest_reports=reports
[ "$played" -ne 0 ] || { cat "$work/real.txt"; fail "the run ended with 0"; }
wait "$monitor_pid" || { cat "$work/monitor.txt"; fail "the virtual Kest saw a bad send"; }
monitor_pid=
grep -q "configuration received, fingerprint $fingerprint" "$work/monitor.txt" ||
    { cat "$work/monitor.txt"; fail "the virtual Kest did not receive $fingerprint"; }
[ "$(sort "$work/run/reports/retry.txt" | tr '\n' ' ')" = "attic bar " ] ||
    { cat "$work/real.txt" "$work/run/reports/retry.txt"; fail "retry.txt is not attic and bar"; }
grep -q -- "--limit @$work/run/reports/retry.txt" "$work/real.txt" ||
    { cat "$work/real.txt"; fail "no advice to send again"; }
[ -z "$(ls -A "$work/tmp")" ] || fail "the run left $(ls -A "$work/tmp") in the temporary folder"
if [ -e "$source_dir/docs/reports" ] || [ -e "$source_dir/docs/kest-reports" ]; then
    fail "reports beside the playbook"
fi

validate() { # REPORT RESULT LABEL
    python3 - "$source_dir/docs/fleet-report.schema.json" "$@" "$fingerprint" <<'PY'
import json, sys, jsonschema
schema, report = (json.load(open(p)) for p in sys.argv[1:3])
result, label, fingerprint = sys.argv[3:6]
jsonschema.Draft202012Validator(schema).validate(report)
(target,) = report["targets"]
assert target["result"] == result and target["label"] == label, (target["result"], target["label"])
assert target["framesWritten"] == (22 if result == "sent" else 0), target["framesWritten"]
assert target["site"]["fingerprint"] == fingerprint, target["site"]
assert target["columns"] == {"host": target["columns"]["host"]}, target["columns"]
PY
}
validate "$work/run/reports/lounge.json" sent "Lounge, east" || fail "lounge's report"
validate "$work/run/reports/bar.json" no-device bar || fail "bar's report"

# bar's Kest is there now: the advised limit sends to bar and tries attic,
# not lounge; the reports go into the default folder under the current
# one, and retry.txt there names attic alone.
start_monitor again
hosts "$missing" "$device"
play retry --limit @reports/retry.txt
[ "$played" -ne 0 ] || { cat "$work/retry.txt"; fail "the retry ended with 0, attic out of reach"; }
[ -z "$(recap retry lounge)" ] || { cat "$work/retry.txt"; fail "the retry ran lounge too"; }
recap retry bar | grep -q "failed=0" || { cat "$work/retry.txt"; fail "bar failed in the retry"; }
wait "$monitor_pid" || { cat "$work/again.txt"; fail "the virtual Kest saw a bad send"; }
monitor_pid=
grep -q "configuration received, fingerprint $fingerprint" "$work/again.txt" ||
    { cat "$work/again.txt"; fail "bar's Kest did not receive $fingerprint"; }
validate "$work/run/kest-reports/bar.json" sent bar || fail "bar's report of the retry"
[ "$(cat "$work/run/kest-reports/retry.txt")" = attic ] ||
    { cat "$work/retry.txt"; fail "retry.txt is not attic"; }

# attic is reached now: the last retry sends to it alone and retry.txt goes.
start_monitor attic
hosts "$missing" "$missing" "$device"
play last --limit @kest-reports/retry.txt
[ "$played" -eq 0 ] || { cat "$work/last.txt"; fail "the last retry ended with $played"; }
[ -z "$(recap last lounge)$(recap last bar)" ] || { cat "$work/last.txt"; fail "the last retry ran others"; }
wait "$monitor_pid" || { cat "$work/attic.txt"; fail "the virtual Kest saw a bad send"; }
monitor_pid=
validate "$work/run/kest-reports/attic.json" sent attic || fail "attic's report"
[ ! -e "$work/run/kest-reports/retry.txt" ] || fail "retry.txt after every Kest was sent"
echo "PASS: checked, sent, and sent again to the host that failed"
