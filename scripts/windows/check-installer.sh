#!/bin/sh
# Inside the Wine prefix of under-wine.sh, as a user deploying it would:
# installs silently, starts the installed program until its window shows,
# opens a site file by its association, adds the command-line program with
# /CLI where there is one, uninstalls silently and checks that nothing of it
# remains; then shows its pages in the five languages, as the user's display
# language picks them. $1: the installer (the zip beside it), $2: a site file
# to open by its association (optional: an empty .kest file otherwise).
set -eu
# In English unless a step asks for another language, whatever the session's.
export LANG=C.UTF-8
unset LC_ALL LC_MESSAGES
setup=$1
site=${2:-}
title='Kest Configuration Tool'
users=$WINEPREFIX/drive_c/users/$(id -un)
dir="$users/AppData/Local/Programs/Kest Configuration Tool"
link="$users/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Kest Configuration Tool.lnk"
uninstall_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\KestConfigurationTool'
fail() { echo "check-installer: $*" >&2; exit 1; }

# Every file of the profile but the temporary ones, to compare before and after.
profile_files() { find "$users" -path "$users/AppData/Local/Temp" -prune -o -type f -print | sort; }
registry_has() { wine reg query "$1" >/dev/null 2>&1; }
wait_for_window() { # $1: the title's pattern
    for _ in $(seq 1 60); do
        xdotool search --name "$1" >/dev/null 2>&1 && return 0
        sleep 1
    done
    return 1
}
close_programs() { wineserver -k 2>/dev/null || true; wineserver -w; }

before=$(mktemp)
after=$(mktemp)
trap 'rm -f "$before" "$after"' EXIT
profile_files >"$before"

wine "$setup" /S
[ -f "$dir/KestConfigurationTool.exe" ] || fail "the silent install left no program in $dir"
[ -f "$dir/THIRD-PARTY-NOTICES.txt" ] && [ -f "$dir/LICENSE.txt" ] || fail "the licences were not installed"
for language in de fr es it; do
    [ -s "$dir/translations/qtbase_$language.qm" ] || fail "Qt's catalogue for $language was not installed"
done
[ -f "$link" ] || fail "no Start-menu entry: $link"
registry_has "$uninstall_key" || fail "no entry in the list of apps ($uninstall_key)"
wine reg query "$uninstall_key" /v QuietUninstallString | grep -q '/S' ||
    fail "the apps list's entry has no silent uninstall"
association=$(wine reg query 'HKCU\Software\Classes\KestConfigurationTool.SiteFile\shell\open\command' /ve 2>/dev/null | tr -d '\r')
printf '%s\n' "$association" | grep -qF 'KestConfigurationTool.exe" "%1"' ||
    fail "no .kest association (HKCU\\Software\\Classes): $association"
type_name() {
    wine reg query 'HKCU\Software\Classes\KestConfigurationTool.SiteFile' /ve 2>/dev/null |
        tr -d '\r' | sed -n 's/.*REG_SZ[[:space:]]*//p'
}
[ "$(type_name)" = "Kest site file" ] || fail "the site files' type is named \"$(type_name)\""
echo "check-installer: installed silently for the current user into $dir"
# The command-line program, where it is built (the zip always holds it), only
# on request.
zip=${setup%-setup.exe}.zip
cli=""
cmake -E tar tf "$zip" | grep -q '/kest-config\.exe$' && cli=1
if [ -n "$cli" ] && [ -e "$dir/kest-config.exe" ]; then
    fail "the command-line program was installed without being asked for"
fi

# Only the installed folder to load libraries from.
WINEPATH='' wine "$dir/KestConfigurationTool.exe" >/dev/null 2>&1 &
wait_for_window "^$title\$" || fail "the installed program showed no window within 60 s"
echo "check-installer: the installed program shows its window"
close_programs

# The shell's way of opening a document: its type's open command. A program
# that takes a site file (its usage line says so) must show the file's name.
if [ -z "$site" ]; then
    site=$WINEPREFIX/drive_c/association.kest
    : >"$site"
fi
name=$(basename "$site")
if registry_has 'HKCR\.kest'; then
    WINEPATH='' wine start /unix "$site" >/dev/null 2>&1 &
else
    # Wine's HKEY_CLASSES_ROOT lacks the user's own classes, which Windows
    # merges into it: run the registered open command as Windows' shell would.
    program=$(printf '%s\n' "$association" | sed -n 's/.*REG_SZ[[:space:]]*"\([^"]*\)" "%1".*/\1/p')
    [ -n "$program" ] || fail "cannot read the program from the open command: $association"
    WINEPATH='' wine "$program" "$(winepath -w "$site")" >/dev/null 2>&1 &
fi
if grep -aq 'KestConfigurationTool \[SITE-FILE\]' "$dir/KestConfigurationTool.exe"; then
    wait_for_window "^$name - $title\$" ||
        fail "opening $name by its association showed no window titled \"$name - $title\""
    echo "check-installer: $name opens in the installed program by its association"
else
    wait_for_window "^$title\$" || fail "opening $name by its association started no program"
    echo "check-installer: $name starts the installed program by its association" \
        "(this program does not take a site file yet)"
fi
close_programs
rm -f "$WINEPREFIX/drive_c/association.kest"

if [ -n "$cli" ]; then
    wine "$setup" /S /CLI
    version=$(WINEPATH='' wine "$dir/kest-config.exe" --version 2>/dev/null | tr -d '\r') || true
    case $version in
        "kest-config "*) echo "check-installer: /CLI adds the command-line program: $version" ;;
        *) fail "a silent install with /CLI gave no working kest-config.exe ($version)" ;;
    esac
    close_programs
fi

# The uninstaller runs from a copy in the temporary folder so it can remove
# itself: wait for every process of the prefix to end.
wine "$dir/Uninstall.exe" /S
wineserver -w
[ ! -e "$dir" ] || fail "files remain after the silent uninstall: $(find "$dir" | head -n 5)"
for key in "$uninstall_key" 'HKCU\Software\Classes\KestConfigurationTool.SiteFile' \
    'HKCU\Software\Classes\.kest'; do
    if registry_has "$key"; then fail "the uninstall left $key"; fi
done
profile_files >"$after"
if ! diff "$before" "$after" >/dev/null; then
    fail "the uninstall left files in the profile: $(diff "$before" "$after" | sed -n 's/^> //p' | head -n 5)"
fi
echo "check-installer: uninstalled silently, nothing of it remains"

# Installed in German, the type of the site files has its German name; in
# English (above) its English one.
LANG=de_DE.UTF-8 wine "$setup" /S
[ "$(type_name)" = "Kest-Anlagendatei" ] ||
    fail "installed in German, the site files' type is named \"$(type_name)\""
wine "$dir/Uninstall.exe" /S
wineserver -w
[ ! -e "$dir" ] || fail "files remain after the silent uninstall of the German install"

# The installer's pages in the user's display language, which Wine takes
# from LANG; the caption of its first page names the language it chose.
for shown in "C.UTF-8|$title Setup" "de_DE.UTF-8|Installation von $title" \
    "fr_FR.UTF-8|Installation de $title" "es_ES.UTF-8|Instalación de $title" \
    "it_IT.UTF-8|Installazione di $title"; do
    LANG=${shown%%|*} wine "$setup" >/dev/null 2>&1 &
    caption=""
    for _ in $(seq 1 60); do
        caption=$(xdotool search --name "$title" 2>/dev/null | while read -r window; do
            xdotool getwindowname "$window"
        done)
        [ -n "$caption" ] && break
        sleep 1
    done
    close_programs
    [ "$caption" = "${shown#*|}" ] ||
        fail "under LANG=${shown%%|*} the installer showed \"$caption\", not \"${shown#*|}\""
    echo "check-installer: under LANG=${shown%%|*} its pages are titled \"$caption\""
done
