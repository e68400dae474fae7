#!/bin/sh
# Runs a command where nothing it does can reach a network: in a network
# namespace of its own, whose only interface is its own loopback (down, so
# there is no route at all), and with name lookups that read only a hosts
# file holding localhost and the lines of WITHOUT_NETWORK_HOSTS. Refuses to
# run the command when it cannot make sure.
set -eu
if [ "${1:-}" != --inside ]; then
    exec unshare --map-root-user --net --mount --propagation private \
        sh "$0" --inside "$(readlink /proc/self/ns/net)" "$(readlink /proc/self/ns/mnt)" "$@"
fi
refuse() {
    echo "without-network: $1" >&2
    exit 125
}
# The mounts below must never be made in the caller's namespaces.
[ "$(readlink /proc/self/ns/net)" != "$2" ] && [ "$(readlink /proc/self/ns/mnt)" != "$3" ] ||
    refuse "not in namespaces of its own"
shift 3
# /proc/net is this namespace's own view.
interfaces=$(tail -n +3 /proc/net/dev | cut -d: -f1 | tr -d ' ')
[ "$interfaces" = lo ] || refuse "interfaces other than lo: $interfaces"
[ "$(wc -l </proc/net/route)" -le 1 ] || refuse "there is an IPv4 route"
[ ! -s /proc/net/ipv6_route ] || refuse "there is an IPv6 route"

etc=$(mktemp -d)
printf 'hosts: files\n' >"$etc/nsswitch.conf"
printf '127.0.0.1 localhost\n::1 localhost\n' >"$etc/hosts"
# WITHOUT_NETWORK_HOSTS: more lines for it, names the tests make up.
[ -z "${WITHOUT_NETWORK_HOSTS:-}" ] || printf '%s\n' "$WITHOUT_NETWORK_HOSTS" >>"$etc/hosts"
[ -f /etc/nsswitch.conf ] && [ -f /etc/hosts ] || refuse "no /etc/nsswitch.conf or /etc/hosts"
mount --bind "$etc/nsswitch.conf" /etc/nsswitch.conf
mount --bind "$etc/hosts" /etc/hosts
# A name cache daemon answers over a socket in the file system, outside this
# namespace, and would ask the host's name servers.
for cache in /run/nscd /var/run/nscd; do
    [ ! -d "$cache" ] || mount -t tmpfs -o mode=755 kest-no-cache "$cache"
done
[ ! -e /run/nscd/socket ] && [ ! -e /var/run/nscd/socket ] || refuse "a name cache is reachable"
grep -qx 'hosts: files' /etc/nsswitch.conf || refuse "name lookups are not only from files"
exec "$@"
