#!/bin/sh
# The program started as a double-click on a site file starts it: the file
# named on the command line opens in the window; a file that cannot be read
# is refused in a message and the window opens without it; a command line the
# program does not take is refused before any window.
#   open_from_command_line.sh path/to/KestConfigurationTool
set -eu
tool=$(realpath "$1")
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT

cat > "$dir/lodge.kest" <<'SITE'
format = 1
name = "Lodge"
model = "Kest-8"
configuration = "8 Sources, 8 Zones"

[sources]
1 = { input = 2, label = "TV" }
2 = { input = 1 }
3 = { input = 3 }
4 = { input = 4 }
5 = { input = 5 }
6 = { input = 6 }
7 = { input = 7 }
8 = { input = 8 }
9 = { input = "None" }
10 = { input = "None" }
11 = { input = "None" }
12 = { input = "None" }

[outputs]
1 = { controller = 1, zone = 1, label = "Kitchen" }
2 = { controller = 1, zone = 2 }
3 = { controller = 1, zone = 3 }
4 = { controller = 1, zone = 4 }
5 = { controller = 1, zone = 5 }
6 = { controller = 1, zone = 6 }
7 = { controller = 1, zone = 7 }
8 = { controller = 1, zone = 8 }
SITE
printf 'format = 1\nmodel = "Kest-9"\n' > "$dir/broken.kest"

fail() { echo "FAIL: $*" >&2; exit 1; }

# Refused before a display is even looked for.
if "$tool" "$dir/lodge.kest" "$dir/broken.kest" 2>"$dir/err"; then fail "two files accepted"; fi
grep -q "only one site file" "$dir/err" || fail "two files: $(cat "$dir/err")"
status=0; "$tool" --bogus 2>"$dir/err" || status=$?
[ "$status" = 2 ] || fail "unknown option gave exit code $status"
grep -q "bogus" "$dir/err" || fail "unknown option: $(cat "$dir/err")"
"$tool" --help | grep -q "SITE-FILE" || fail "no usage from --help"

# The window itself, under a display of its own. The timeouts only keep a
# broken build from hanging the test.
xvfb-run -a -s "-screen 0 1280x1024x24" sh -eu -c '
    tool=$1; dir=$2
    fail() { echo "FAIL: $*" >&2; exit 1; }
    "$tool" "$dir/lodge.kest" & pid=$!
    timeout 60 xdotool search --sync --onlyvisible --name "^lodge\.kest - Kest Configuration Tool\$" \
        >/dev/null || fail "the window did not show the file it was given"
    kill $pid; wait $pid 2>/dev/null || true

    "$tool" "$dir/broken.kest" & pid=$!
    # The message box is captioned with the program name.
    timeout 60 xdotool search --sync --onlyvisible --name "^KestConfigurationTool\$" >/dev/null ||
        fail "no message about the broken file"
    xdotool search --onlyvisible --name "^Kest Configuration Tool\$" >/dev/null ||
        fail "the window is not there behind the message, or shows a file"
    kill $pid; wait $pid 2>/dev/null || true
' sh "$tool" "$dir"
echo "PASS"
