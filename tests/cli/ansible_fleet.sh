#!/bin/sh
# The example playbook in docs/, run by ansible-playbook against this
# machine: it sends a site file into a virtual Kest (kest-config monitor
# --virtual), which must decode the whole configuration, and brings back a
# report that names the site's fingerprint and validates against the schema.
set -u
program=$1
source_dir=$2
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

"$program" monitor --virtual --sequences 1 --timeout 60 >"$work/monitor.txt" 2>&1 &
monitor_pid=$!
for _ in $(seq 100); do
    device=$(head -n 1 "$work/monitor.txt")
    [ -n "$device" ] && break
    sleep 0.1
done
[ -n "$device" ] || fail "the virtual Kest gave no device"

cat >"$work/hosts.ini" <<HOSTS
[kest_sites]
localhost ansible_connection=local ansible_python_interpreter=$(command -v python3) kest_site=$work/site.kest kest_port=$device kest_label="Lounge, east" kest_config=$program
HOSTS
HOME=$work ANSIBLE_LOCAL_TEMP=$work/ansible-tmp ANSIBLE_REMOTE_TEMP=$work/ansible-tmp \
    ANSIBLE_NOCOLOR=1 ANSIBLE_RETRY_FILES_ENABLED=0 \
    ansible-playbook -i "$work/hosts.ini" -e "kest_reports=$work/reports" \
    "$source_dir/docs/fleet-playbook.yml" -v >"$work/ansible.txt" 2>&1 ||
    { cat "$work/ansible.txt"; fail "ansible-playbook"; }

wait "$monitor_pid" || { cat "$work/monitor.txt"; fail "the virtual Kest saw a bad send"; }
monitor_pid=
grep -q "configuration received, fingerprint $fingerprint" "$work/monitor.txt" ||
    { cat "$work/monitor.txt"; fail "the virtual Kest did not receive $fingerprint"; }

report=$work/reports/localhost.json
[ -f "$report" ] || fail "no report came back"
python3 - "$source_dir/docs/fleet-report.schema.json" "$report" "$fingerprint" <<'PY' || exit 1
import json, sys, jsonschema
schema, report = (json.load(open(p)) for p in sys.argv[1:3])
jsonschema.Draft202012Validator(schema).validate(report)
(target,) = report["targets"]
expected = {"result": "sent", "label": "Lounge, east", "framesWritten": 22}
got = {key: target[key] for key in expected}
assert got == expected, got
assert target["site"]["fingerprint"] == sys.argv[3], target["site"]
assert target["columns"] == {"host": "localhost"}, target["columns"]
print("PASS: sent, and the report came back")
PY
