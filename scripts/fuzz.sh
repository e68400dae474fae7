#!/bin/sh
# Builds the fuzz targets (the fuzz preset: clang, libFuzzer, AddressSanitizer,
# UndefinedBehaviorSanitizer) and runs each for SECONDS (default 60), all at
# once, from the checked-in seeds and the corpus grown by earlier runs. Fails
# on any crash, sanitizer report, timeout or wrong answer; what was found is
# left in build/fuzz/findings/ to add to fuzz/regression/.
#   scripts/fuzz.sh [SECONDS]
set -eu
cd "$(dirname "$0")/.."
seconds=${1:-60}

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz

out=build/fuzz/runs
mkdir -p "$out" build/fuzz/findings
status=0
pids=
for target in site_file frames edited_save inventory site_diff telnet; do
    corpus=build/fuzz/corpus/$target
    mkdir -p "$corpus"
    # The regression corpus first: every earlier finding must pass as it is.
    if [ -d "fuzz/regression/$target" ] &&
        ! "build/fuzz/fuzz/fuzz_$target" fuzz/regression/$target/* >"$out/$target-regression.log" 2>&1; then
        echo "fuzz_$target: a regression file fails (see $out/$target-regression.log)" >&2
        status=1
        continue
    fi
    ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
        "build/fuzz/fuzz/fuzz_$target" "$corpus" "fuzz/corpus/$target" \
        -dict="fuzz/$target.dict" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
        -max_len=8192 -print_final_stats=1 \
        -artifact_prefix="build/fuzz/findings/$target-" >"$out/$target.log" 2>&1 &
    pids="$pids $!:$target"
done
for entry in $pids; do
    pid=${entry%%:*}
    target=${entry#*:}
    if wait "$pid"; then
        runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$out/$target.log")
        cov=$(grep -o 'cov: [0-9]*' "$out/$target.log" | tail -1)
        echo "fuzz_$target: $runs runs in ${seconds} s, $cov, nothing found"
    else
        echo "fuzz_$target: FOUND something (see $out/$target.log and build/fuzz/findings/)" >&2
        tail -n 30 "$out/$target.log" >&2
        status=1
    fi
done
exit $status
