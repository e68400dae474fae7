#!/bin/sh
# Each way of having no usable display: the program's own message naming
# what it tried, in the reader's language, and exit status 1 (not Qt's abort).
program=$1
failed=0
check() { # LANG expected-sentence expected-cause env-settings...
    language=$1 sentence=$2 expected=$3; shift 3
    out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE \
        -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG="$language" \
        XDG_RUNTIME_DIR=/tmp "$@" "$program" 2>&1)
    code=$?
    if [ "$code" -eq 1 ] && echo "$out" | grep -qF "$sentence" &&
        echo "$out" | grep -qF "$expected"; then
        echo "PASS $language $*"
    else
        echo "FAIL $language $* (exit status $code):"; echo "$out"; failed=1
    fi
}
en="no graphical display found"
check C.UTF-8 "$en" "DISPLAY is not set"
check C.UTF-8 "$en" "none answers at DISPLAY=:7391" DISPLAY=:7391
check C.UTF-8 "$en" "no compositor answers at WAYLAND_DISPLAY=kest-no-compositor" \
    WAYLAND_DISPLAY=kest-no-compositor
check C.UTF-8 "$en" "DISPLAY is not set" QT_QPA_PLATFORM=xcb
check C.UTF-8 "$en" 'no Qt platform plugin "nonesuch" is installed' QT_QPA_PLATFORM=nonesuch
check de_DE.UTF-8 "Keine grafische Anzeige gefunden" "unter DISPLAY=:7391 antwortet keiner" \
    DISPLAY=:7391
check fr_FR.UTF-8 "aucun affichage graphique" "aucun module de plateforme Qt" \
    QT_QPA_PLATFORM=nonesuch
exit $failed
