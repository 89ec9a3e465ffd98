#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (AddressSanitizer and UndefinedBehaviorSanitizer on)
# into ./build-fuzz and runs each for the minutes given (default 10), one after the other, from
# its kept inputs in tests/fuzz-corpus/<target>/. New inputs go to build-fuzz/corpus/<target>/;
# an input that breaks a reader is written to build-fuzz/findings/ and ends that target's run.
# Copy such an input into tests/fuzz-corpus/<target>/ once it is fixed: the tests replay it.
#
#   bash tools/fuzz.sh [minutes] [target ...]
set -uo pipefail
cd "$(dirname "$0")/.." || exit 2
minutes=${1:-10}
shift || true
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(zone-file posix-rule place-numbers place-fields angle-text ephemeris-file option-values)

command -v clang++ >/dev/null || { echo "clang++ is missing (apt-get install clang)" >&2; exit 2; }
# FUZZ_NO_BUILD=1 runs the targets as they are built.
[ "${FUZZ_NO_BUILD:-}" = 1 ] || CXX=clang++ BUILD_DIR=build-fuzz BUILD_TARGETS="${targets[*]/#/fuzz_}" \
CMAKE_ARGS="-DKD_FUZZ=ON -DBUILD_TESTING=OFF -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON" \
    bash tools/build.sh || exit 2

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
status=0
for target in "${targets[@]}"; do
    corpus=build-fuzz/corpus/$target
    findings=build-fuzz/findings/$target
    mkdir -p "$corpus" "$findings"
    log=build-fuzz/fuzz-$target.log
    echo "== $target: $minutes min"
    QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8 "build-fuzz/bin/fuzz_$target" \
        -max_total_time=$((minutes * 60)) -timeout=5 -rss_limit_mb=2048 -max_len=4096 \
        -artifact_prefix="$findings/" -print_final_stats=1 \
        "$corpus" "tests/fuzz-corpus/$target" >"$log" 2>&1
    rc=$?
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n1)
    echo "   executions: ${runs:-?}, exit $rc, log $log"
    if [ $rc -ne 0 ]; then
        status=1
        ls "$findings"
    fi
done
exit $status
