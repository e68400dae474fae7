#!/bin/sh
# The version is written once, in CMakeLists.txt; whatever repeats it by hand
# must say the same: the Debian changelog's newest entry, the metainfo's
# newest release (and its date, the changelog's), the download names in the
# README, and what kest-config --version prints.
#   one_version.sh VERSION SOURCE_DIR KEST_CONFIG
set -eu
version=$1
source=$2
kest_config=$3
status=0
fail() { echo "FAIL: $*" >&2; status=1; }

changelog=$source/resources/debian/changelog
metainfo=$source/resources/linux/org.kest.ConfigurationTool.metainfo.xml

said=$(dpkg-parsechangelog -l "$changelog" -SVersion)
[ "$said" = "$version" ] || fail "the changelog's newest entry is $said, the project is $version"
changelog_date=$(date -u -d "$(dpkg-parsechangelog -l "$changelog" -SDate)" +%F)

# AppStream lists releases newest first.
release=$(sed -n 's/.*<release version="\([^"]*\)" date="\([^"]*\)".*/\1 \2/p' "$metainfo" | head -n 1)
[ "$release" = "$version $changelog_date" ] ||
    fail "the metainfo's newest release is \"$release\", the project is \"$version $changelog_date\""

# Every download the README names, with the version it names.
names=$(grep -o 'kest-configuration-tool_[^_ ]*_amd64\.deb\|KestConfigurationTool-[^ ]*-win64[-.a-z]*' \
    "$source/README.md" | sort -u)
[ -n "$names" ] || fail "the README names no download"
for name in $names; do
    case $name in
        "kest-configuration-tool_${version}_amd64.deb" | "KestConfigurationTool-$version-win64.zip" | \
            "KestConfigurationTool-$version-win64-setup.exe") ;;
        *) fail "the README names $name; the project is $version" ;;
    esac
done

said=$("$kest_config" --version)
[ "$said" = "kest-config $version" ] || fail "kest-config --version says \"$said\", the project is $version"

[ "$status" -eq 0 ] && echo "one version: $version"
exit "$status"
