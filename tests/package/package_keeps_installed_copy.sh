#!/bin/sh
# A machine with the tool installed keeps it through the package check. The
# copy is installed in a private mount namespace whose /usr, /etc and /var are
# overlays on throwaway folders, so neither the copy nor anything the check
# might do to it reaches this machine's files or package database.
# $1: the .deb.
set -eu
deb=$(realpath "$1")
root=$(cd "$(dirname "$0")/../.." && pwd)
package=kest-configuration-tool

if [ "${KEST_INSIDE:-}" != 1 ]; then
    if [ "$(id -u)" -ne 0 ]; then
        echo "SKIPPED: installing a copy in a private namespace needs root"
        exit 0
    fi
    if ! unshare --mount --propagation private true 2>/dev/null; then
        echo "SKIPPED: no private mount namespace here"
        exit 0
    fi
    exec env KEST_INSIDE=1 unshare --mount --propagation private sh "$0" "$@"
fi
unset KEST_INSIDE

stage=$(mktemp -d)
mount -t tmpfs kest-overlay "$stage"
for dir in usr etc var; do
    mkdir "$stage/$dir" "$stage/$dir.work"
    mount -t overlay overlay -o "lowerdir=/$dir,upperdir=$stage/$dir,workdir=$stage/$dir.work" "/$dir"
done

DEBIAN_FRONTEND=noninteractive dpkg -i "$deb" >/dev/null
installed() {
    dpkg-query -W -f='${db:Status-Abbrev} ${Version}' "$package" 2>/dev/null || echo "not installed"
}
before=$(installed)
case $before in
    "ii "*) echo "installed for the check: $before" ;;
    *) echo "the copy for the check did not install: $before" >&2; exit 1 ;;
esac

sh "$root/scripts/check-package.sh" "$deb"

after=$(installed)
if [ "$after" != "$before" ] || [ ! -x /usr/bin/KestConfigurationTool ] || [ ! -x /usr/bin/kest-config ]; then
    echo "the package check did not leave the installed copy as it was: before \"$before\", after \"$after\"" >&2
    exit 1
fi
echo "installed copy: still installed ($after)"
