#!/bin/sh
# Builds the Debian package, has lintian check it, unpacks it into a throwaway
# folder, validates what it would install and starts the unpacked program
# under Xvfb until its window shows. The system's package database and an
# installed copy of the tool are left exactly as they were: nothing here
# installs or removes a package.
#   check-package.sh        build the package, check it, then show that an
#                           installed copy outlives the check and that the
#                           check refuses programs built without hardening
#   check-package.sh DEB    check DEB as built, nothing more
set -eu
cd "$(dirname "$0")/.."
build=build/default
package=kest-configuration-tool

# What the package database says of the tool, and the database itself:
# compared at the end, so a check that changed either fails.
database_state() {
    dpkg-query -W -f='${db:Status-Abbrev} ${Version}\n' "$package" 2>/dev/null || echo "not installed"
    for f in /var/lib/dpkg/status /var/lib/dpkg/info/$package.list; do
        [ -f "$f" ] && sha256sum "$f"
    done
    return 0
}

check_unpacked() {
    deb=$1
    root=$(mktemp -d)
    trap 'rm -rf "$root"' EXIT
    dpkg-deb -x "$deb" "$root"

    desktop-file-validate "$root/usr/share/applications/org.kest.ConfigurationTool.desktop"
    appstreamcli validate --no-net "$root/usr/share/metainfo/org.kest.ConfigurationTool.metainfo.xml"
    for f in usr/share/icons/hicolor/48x48/apps/org.kest.ConfigurationTool.png \
        usr/share/man/man1/kest-config.1.gz usr/share/man/man5/kest-site.5.gz \
        usr/share/doc/$package/README.md usr/share/bash-completion/completions/kest-config; do
        test -s "$root/$f" || { echo "the package has no $f" >&2; exit 1; }
    done
    # Every manual page the package ships is one man can read.
    if command -v man >/dev/null; then
        for page in "$root"/usr/share/man/man*/*.gz; do
            man -l "$page" >/dev/null 2>&1 || { echo "man cannot read $page" >&2; exit 1; }
        done
    fi
    bash -n "$root/usr/share/bash-completion/completions/kest-config"

    # The stack protector, which lintian does not check: every program calls
    # glibc's handler of a smashed stack.
    for program in "$root"/usr/bin/*; do
        readelf --dyn-syms -W "$program" | grep -q ' __stack_chk_fail@' ||
            { echo "$program was built without the stack protector" >&2; exit 1; }
    done

    # The command-line program runs from where the package puts it, and says
    # the package's version, as its changelog does.
    said=$("$root/usr/bin/kest-config" --version)
    echo "$said"
    [ "$said" = "kest-config $version" ] || { echo "the package is $version, kest-config says $said" >&2; exit 1; }
    entry=$(gzip -dc "$root/usr/share/doc/$package/changelog.gz" | dpkg-parsechangelog -l - -SVersion)
    [ "$entry" = "$version" ] || { echo "the package is $version, its changelog $entry" >&2; exit 1; }

    # The program, started as a desktop would, must show its window.
    xvfb-run -a -s "-screen 0 1280x1024x24" sh -c '
        "$0/usr/bin/KestConfigurationTool" & pid=$!
        for _ in $(seq 1 100); do
            if xwininfo -root -tree | grep -q "\"Kest Configuration Tool\""; then
                kill $pid; wait $pid 2>/dev/null; echo "window: shown"; exit 0
            fi
            sleep 0.1
        done
        kill $pid 2>/dev/null; echo "the unpacked program showed no window" >&2; exit 1
    ' "$root"
    rm -rf "$root"
    trap - EXIT
}

before=$(database_state)

if [ $# -gt 0 ]; then
    deb=$1
else
    cmake --build --preset default
    (cd "$build" && cpack -G DEB >/dev/null)
    deb=$(ls -t "$build"/${package}_*.deb | head -n 1)
    # The checksums written beside it, as a user checks the download.
    (cd "$build" && sha256sum -c SHA256SUMS) ||
        { echo "SHA256SUMS in $build does not match what it lists" >&2; exit 1; }
    grep -q "  $(basename "$deb")\$" "$build/SHA256SUMS" ||
        { echo "SHA256SUMS in $build does not list $(basename "$deb")" >&2; exit 1; }
fi
echo "package: $deb"
depends=$(dpkg-deb -f "$deb" Depends)
echo "depends: $depends"
for lib in libqt6widgets6 libqt6serialport6; do
    case "$depends" in *"$lib"*) ;; *) echo "the package does not depend on $lib" >&2; exit 1 ;; esac
done

# One version: the package's, its file name's, the program's and the
# newest changelog entry's.
version=$(dpkg-deb -f "$deb" Version)
case $(basename "$deb") in
    "${package}_${version}_amd64.deb") ;;
    *) echo "$deb is not named for its version $version" >&2; exit 1 ;;
esac

# What Debian's own checker says of the package: any error or warning fails,
# unless an override in the package says why it does not apply, and so does
# any hardening tag or section a stripped program should not have, which
# lintian only reports as information.
status=0
report=$(lintian --fail-on error,warning --display-info "$deb" 2>&1) || status=$?
printf 'lintian:\n%s\n' "$(printf '%s\n' "$report" | grep -v 'running with root privileges')"
if [ "$status" -ne 0 ]; then
    echo "lintian found errors or warnings in $deb" >&2
    exit 1
fi
if printf '%s\n' "$report" | grep -E ': (hardening-[a-z-]+|binary-has-unneeded-section) ' >&2; then
    echo "lintian found the programs of $deb built without hardening or not stripped" >&2
    exit 1
fi

# Whether this machine could install it: apt resolves its dependencies
# without installing anything.
case $deb in /*) local_deb=$deb ;; *) local_deb=./$deb ;; esac
if ! apt-get install --simulate -q "$local_deb" >/dev/null 2>&1; then
    apt-get install --simulate -q "$local_deb" >&2 || true
    echo "apt could not install $deb on this machine" >&2
    exit 1
fi

check_unpacked "$deb"

after=$(database_state)
if [ "$before" != "$after" ]; then
    printf 'the package check changed the package database:\nbefore:\n%s\nafter:\n%s\n' \
        "$before" "$after" >&2
    exit 1
fi
echo "package database: as it was"

# With the tool installed, the check leaves it installed: shown in a private
# mount namespace whose /usr, /etc and /var are overlays, so the copy
# installed there never reaches this machine.
[ $# -gt 0 ] || sh tests/package/package_keeps_installed_copy.sh "$deb"
# This check refuses a program built without any one hardening flag.
[ $# -gt 0 ] || sh tests/package/hardening_gate.sh "$deb"
