#!/bin/sh
# Inside the Wine prefix of under-wine.sh: the unpacked zip's programs in the
# user's display language, which Wine takes from LC_ALL, LC_MESSAGES or LANG
# and Qt reads as Windows gives it (GetUserPreferredUILanguages). In German,
# kest-config.exe's help and messages, with the exit status and the JSON
# result word of English; the window's button, labels and Qt's own buttons,
# the latter from the catalogues the zip carries beside the program, which a
# copy without them shows in English. $1: the zip, $2: windows_languages.exe
# of the Windows build, $3: a site file.
set -eu
zip=$1
window_test=$2
site=$3
fail() { echo "languages-under-wine: $*" >&2; exit 1; }

dir=$(mktemp -d)
trap 'wineserver -k 2>/dev/null || true; rm -rf "$dir"' EXIT
(cd "$dir" && cmake -E tar xf "$zip")
top=$(find "$dir" -mindepth 1 -maxdepth 1 -type d)
cp "$site" "$dir/site.kest"
site=$(winepath -w "$dir/site.kest")

# $1: the language as the session sets it, then the command. Only the zip's
# folder to load libraries from.
in_language() {
    language=$1
    shift
    env -u LC_ALL -u LC_MESSAGES LANG="$language" WINEPATH='' wine "$@"
}
english=C.UTF-8
german=de_DE.UTF-8

# The help.
help=$(in_language "$german" "$top/kest-config.exe" --help 2>/dev/null) ||
    fail "kest-config.exe --help failed in German"
case $help in
    "Aufruf: kest-config COMMAND"*) ;;
    *) fail "kest-config.exe --help in German began: $(printf '%s\n' "$help" | head -n 1)" ;;
esac
help=$(in_language "$english" "$top/kest-config.exe" --help 2>/dev/null)
case $help in
    "Usage: kest-config COMMAND"*) ;;
    *) fail "kest-config.exe --help in English began: $(printf '%s\n' "$help" | head -n 1)" ;;
esac
# LC_ALL is the user's language too, ahead of LANG.
help=$(env LC_ALL=$german LANG=$english WINEPATH='' wine "$top/kest-config.exe" --help 2>/dev/null)
case $help in
    "Aufruf: kest-config COMMAND"*) ;;
    *) fail "under LC_ALL=$german kest-config.exe --help began: $(printf '%s\n' "$help" | head -n 1)" ;;
esac
echo "languages-under-wine: kest-config.exe --help in German and in English"

# No COM port mapped: an earlier step's mapping would give COM7 a device.
wine reg delete 'HKLM\Software\Wine\Ports' /f >/dev/null 2>&1 || true
wineserver -k 2>/dev/null || true # the mapping is read when Wine starts
wineserver -w
# A send to COM7, which this prefix does not have: the message in German,
# what scripts read as in English.
send() { # $1: the language; the rest: more arguments
    language=$1
    shift
    status=0
    in_language "$language" "$top/kest-config.exe" send "$site" --port COM7 "$@" \
        >"$dir/out" 2>"$dir/err" || status=$?
    tr -d '\r' <"$dir/out" >"$dir/out.$language"
    tr -d '\r' <"$dir/err" >"$dir/err.$language"
    echo "$status"
}
english_status=$(send "$english")
german_status=$(send "$german")
[ "$english_status" -ne 0 ] || fail "a send to COM7, which is not there, said success"
[ "$german_status" = "$english_status" ] ||
    fail "a send to COM7 ended $german_status in German and $english_status in English"
grep -qF "Could not open COM7: this computer has no serial port number 7." "$dir/err.$english" ||
    fail "in English kest-config.exe said: $(cat "$dir/err.$english")"
grep -qF "COM7 konnte nicht geöffnet werden: Dieser Computer hat keinen seriellen Anschluss mit der Nummer 7." \
    "$dir/err.$german" || fail "in German kest-config.exe said: $(cat "$dir/err.$german")"
grep -qxF "Ergebnis: nicht gesendet" "$dir/out.$german" ||
    fail "in German the report was: $(cat "$dir/out.$german")"

english_status=$(send "$english" --json)
german_status=$(send "$german" --json)
[ "$german_status" = "$english_status" ] ||
    fail "with --json a send to COM7 ended $german_status in German and $english_status in English"
python3 - "$dir/out.$english" "$dir/out.$german" <<'EOF' || fail "the JSON results differ beyond their sentences"
import json, sys
english, german = (json.load(open(path, encoding="utf-8")) for path in sys.argv[1:])
assert english["result"] == "port-not-usable", english
assert german.keys() == english.keys(), (german.keys(), english.keys())
for key in ("result", "fault", "port", "framesWritten", "frames"):
    assert german[key] == english[key], (key, german[key], english[key])
assert german["error"].startswith("COM7 konnte nicht geöffnet werden"), german["error"]
EOF
echo "languages-under-wine: a send to COM7 in German: its message, exit status $german_status" \
    "and the result word port-not-usable as in English"

# The window beside the zip's libraries and Qt's catalogues; Qt's test
# library from the Windows Qt.
qt_bin=$(printf 'Z:%s' "$KEST_WINDOWS_QT/bin" | tr / '\\')
cp "$window_test" "$top/"
window() { # $1: the language, $2: the window's, $3: Qt's buttons', $4: the folder
    env -u LC_ALL -u LC_MESSAGES LANG="$1" KEST_EXPECTED="$2" KEST_EXPECTED_QT="$3" \
        WINEPATH="$qt_bin" "$(dirname "$0")/wine-run.sh" "$4/$(basename "$window_test")" ||
        fail "the window under LANG=$1 was not in the language asked for (see above)"
}
window "$german" de de "$top"
window "$english" en en "$top"
# Without the catalogues beside it, Qt's buttons stay English: the ones
# the German window shows are the zip's.
rm -r "$top/translations"
window "$german" de en "$top"
echo "languages-under-wine: the window in German and in English, Qt's buttons from the zip's catalogues"
