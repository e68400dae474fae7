#!/bin/sh
# Each way of having no usable display: the program's own message naming
# what it tried, and exit status 1 (not Qt's abort).
program=$1
failed=0
check() { # expected-text env-settings...
    expected=$1; shift
    out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE \
        XDG_RUNTIME_DIR=/tmp "$@" "$program" 2>&1)
    code=$?
    if [ "$code" -eq 1 ] && echo "$out" | grep -q "no graphical display found" &&
        echo "$out" | grep -qF "$expected"; then
        echo "PASS $*"
    else
        echo "FAIL $* (exit status $code):"; echo "$out"; failed=1
    fi
}
check "DISPLAY is not set"
check "none answers at DISPLAY=:7391" DISPLAY=:7391
check "no compositor answers at WAYLAND_DISPLAY=kest-no-compositor" \
    WAYLAND_DISPLAY=kest-no-compositor
check "DISPLAY is not set" QT_QPA_PLATFORM=xcb
check 'no Qt platform plugin "nonesuch" is installed' QT_QPA_PLATFORM=nonesuch
exit $failed
