#!/bin/sh
# Runs a command in a private mount namespace whose /dev holds only what Wine
# and the tests need: the machine's own serial ports are not there, so Wine's
# port scan cannot find, open or map them, and nothing run inside can reach
# them. Unprivileged users get a user namespace for it.
set -eu
if [ "${KEST_INSIDE:-}" != 1 ]; then
    if [ "$(id -u)" -eq 0 ]; then
        exec env KEST_INSIDE=1 unshare --mount --propagation private sh "$0" "$@"
    fi
    exec env KEST_INSIDE=1 unshare --map-root-user --mount --propagation private sh "$0" "$@"
fi

stage=$(mktemp -d)
mount -t tmpfs -o mode=755 kest-dev "$stage"
for node in null zero full random urandom tty; do
    [ -e "/dev/$node" ] || continue
    touch "$stage/$node"
    mount --bind "/dev/$node" "$stage/$node"
done
# Pseudo-terminals of its own: the host's /dev/ptmx would look for its
# terminals beside itself, in the /dev that is hidden here.
mkdir "$stage/pts"
mount -t devpts -o newinstance,ptmxmode=0666,mode=0620 devpts "$stage/pts"
ln -s pts/ptmx "$stage/ptmx"
if [ -d /dev/shm ]; then
    mkdir "$stage/shm"
    mount --rbind /dev/shm "$stage/shm"
fi
ln -s /proc/self/fd "$stage/fd"
ln -s /proc/self/fd/0 "$stage/stdin"
ln -s /proc/self/fd/1 "$stage/stdout"
ln -s /proc/self/fd/2 "$stage/stderr"
mount --rbind "$stage" /dev
unset KEST_INSIDE
if ls /dev/ttyS* /dev/ttyUSB* /dev/ttyACM* >/dev/null 2>&1; then
    echo "without-serial-ports: serial ports still visible" >&2
    exit 1
fi
exec "$@"
