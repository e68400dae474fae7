#!/bin/sh
# Run by wine_network_peer, with KEST_PORT_URL naming a serial server on the
# host's loopback: sends the site through it with kest-config.exe.
set -eu
build=$1
site=$2
exec wine "$build/kest-config.exe" send "Z:$(printf '%s' "$site" | tr / '\\')" \
    --port "$KEST_PORT_URL"
