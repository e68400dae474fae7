#!/bin/sh
# Fetches and unpacks Debian's source of the machine's own qtbase into $1.
# The source list is derived from the machine's apt sources (deb -> deb-src)
# in a private apt folder, so the system's apt configuration stays untouched.
set -eu
dest=$1
package=$(dpkg-query -W -f='${source:Package}' qt6-base-dev)
version=$(dpkg-query -W -f='${source:Version}' qt6-base-dev)

apt_dir=$(mktemp -d)
trap 'rm -rf "$apt_dir"' EXIT
mkdir -p "$apt_dir/sources.list.d" "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial"

for f in /etc/apt/sources.list.d/*.sources; do
    [ -f "$f" ] || continue
    sed -E 's/^Types:.*\bdeb\b.*/Types: deb-src/' "$f" >"$apt_dir/sources.list.d/$(basename "$f")"
done
for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [ -f "$f" ] || continue
    sed -nE 's/^deb[[:space:]]/deb-src /p' "$f" >>"$apt_dir/sources.list.d/from-lists.list"
done

apt_options="-o Dir::Etc::SourceList=/dev/null
 -o Dir::Etc::SourceParts=$apt_dir/sources.list.d
 -o Dir::State::Lists=$apt_dir/lists
 -o Dir::Cache=$apt_dir/cache
 -o APT::Sandbox::User=root"
# shellcheck disable=SC2086
apt-get $apt_options update -q >&2
mkdir -p "$dest"
cd "$dest"
# shellcheck disable=SC2086
apt-get $apt_options source -q "$package=$version" >&2
echo "$dest/$(ls -d "$package"-*/ | head -n 1)"
