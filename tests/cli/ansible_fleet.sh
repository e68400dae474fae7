#!/bin/sh
# The example playbook in docs/, run by ansible-playbook against this
# machine as two hosts: one sends into a virtual Kest (kest-config monitor
# --virtual), which must decode the whole configuration, the other's port is
# not there. First in check mode (a dry run each, nothing changed), then for
# real (reports in the folder the user names, under the current folder, and
# the host to send again in retry.txt), then again for that host alone with
# the limit the playbook advises.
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
# The two hosts: lounge on $1, bar on $2.
hosts() {
    python=$(command -v python3)
    cat >"$work/hosts.ini" <<HOSTS
[kest_sites]
lounge ansible_connection=local ansible_python_interpreter=$python kest_site=$work/site.kest kest_port=$1 kest_label="Lounge, east" kest_config=$program
bar ansible_connection=local ansible_python_interpreter=$python kest_site=$work/site.kest kest_port=$2 kest_config=$program
HOSTS
}
# Runs the playbook from $work/run as a user would; its output in
# $work/$1.txt, its status in $played.
play() {
    name=$1
    shift
    (cd "$work/run" && HOME=$work TMPDIR=$work/tmp ANSIBLE_LOCAL_TEMP=$work/ansible-tmp \
        ANSIBLE_REMOTE_TEMP=$work/ansible-tmp ANSIBLE_NOCOLOR=1 \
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
[ "$played" -eq 2 ] || { cat "$work/check.txt"; fail "check mode ended with $played, not 2"; }
recap check lounge | grep -q "failed=0" || { cat "$work/check.txt"; fail "lounge failed in check mode"; }
recap check bar | grep -q "failed=1" || { cat "$work/check.txt"; fail "bar did not fail in check mode"; }
grep -q "kest-config ended with status 4" "$work/check.txt" ||
    { cat "$work/check.txt"; fail "check mode did not say why bar fails"; }
[ -z "$(ls -A "$work/run")" ] || fail "check mode left $(ls -A "$work/run") in the current folder"
[ -z "$(ls -A "$work/tmp")" ] || fail "check mode left $(ls -A "$work/tmp") in the temporary folder"
[ "$(wc -l <"$work/monitor.txt")" -eq 1 ] || { cat "$work/monitor.txt"; fail "check mode sent"; }

# For real, the reports into a folder the user names, under the current one.
play real -e kest_reports=reports
[ "$played" -eq 2 ] || { cat "$work/real.txt"; fail "the run ended with $played, not 2"; }
wait "$monitor_pid" || { cat "$work/monitor.txt"; fail "the virtual Kest saw a bad send"; }
monitor_pid=
grep -q "configuration received, fingerprint $fingerprint" "$work/monitor.txt" ||
    { cat "$work/monitor.txt"; fail "the virtual Kest did not receive $fingerprint"; }
[ "$(cat "$work/run/reports/retry.txt")" = bar ] || { cat "$work/real.txt"; fail "retry.txt is not bar"; }
grep -q -- "--limit @$work/run/reports/retry.txt" "$work/real.txt" ||
    { cat "$work/real.txt"; fail "no advice to send again"; }
[ -z "$(ls -A "$work/tmp")" ] || fail "the run left $(ls -A "$work/tmp") in the temporary folder"
[ ! -e "$source_dir/docs/reports" ] && [ ! -e "$source_dir/docs/kest-reports" ] ||
    fail "reports beside the playbook"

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

# bar's Kest is there now: the advised limit sends to bar alone, its report
# into the default folder under the current one, and retry.txt goes.
start_monitor again
hosts "$missing" "$device"
play retry --limit @reports/retry.txt
[ "$played" -eq 0 ] || { cat "$work/retry.txt"; fail "the retry ended with $played"; }
[ -z "$(recap retry lounge)" ] || { cat "$work/retry.txt"; fail "the retry ran lounge too"; }
wait "$monitor_pid" || { cat "$work/again.txt"; fail "the virtual Kest saw a bad send"; }
monitor_pid=
grep -q "configuration received, fingerprint $fingerprint" "$work/again.txt" ||
    { cat "$work/again.txt"; fail "bar's Kest did not receive $fingerprint"; }
validate "$work/run/kest-reports/bar.json" sent bar || fail "bar's report of the retry"
[ ! -e "$work/run/kest-reports/retry.txt" ] || fail "retry.txt after every Kest was sent"
echo "PASS: checked, sent, and sent again to the host that failed"
