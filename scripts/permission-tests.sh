#!/bin/sh
# Runs the suite's permission cases (a device the user may not open, the
# advice that names a group, another program's holds, files that cannot be
# read or written) as a user without root, as most people run the tool. Run
# as root, it makes such a user for the run, in a group of its own (so that,
# on a devpts without gid=5, a new terminal is in the user's own group), and
# removes it after; run as anyone else, the suite has run as that user
# already, and this skips.
#   permission-tests.sh [BUILD]   (default build/default)
set -eu
cd "$(dirname "$0")/.."
build=${1:-build/default}

if [ "$(id -u)" -ne 0 ]; then
    echo "permission cases as a user without root: skipped, the suite ran as $(id -un)"
    exit 0
fi
for tool in useradd userdel runuser; do
    command -v "$tool" >/dev/null || { echo "permission-tests.sh needs $tool" >&2; exit 1; }
done

user=kest-suite-$$
home=$(mktemp -d)
cleanup() {
    userdel "$user" 2>/dev/null || true
    rm -rf "$home"
}
trap cleanup EXIT
trap 'exit 130' INT TERM
useradd --user-group --no-create-home --home-dir "$home" --shell /usr/sbin/nologin "$user"
# Copies in a folder of the user's own: the build may lie where only root can
# reach it (under /root). The programs find their helpers beside them.
mkdir "$home/tests"
for program in tst_serial_port serial_probe port_holder tst_port_messages tst_site_file_failures; do
    cp "$build/tests/$program" "$home/tests/"
done
chown -R "$user:" "$home"

status=0
run() {
    echo "as $user: $*"
    if ! runuser -u "$user" -- env -i PATH="$PATH" HOME="$home" TMPDIR="$home" \
        QT_QPA_PLATFORM=offscreen "$@" >"$home/log" 2>&1; then
        cat "$home/log" >&2
        status=1
    else
        grep '^Totals' "$home/log" || true
    fi
}
run "$home/tests/tst_serial_port" refusedDevices holdsOfAnotherProgram
run "$home/tests/tst_port_messages"
run "$home/tests/tst_site_file_failures"
exit $status
