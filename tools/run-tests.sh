#!/usr/bin/env bash
# Installs what is missing, checks the layers and the English catalogue, builds and runs every
# test through CTest: once as the program is shipped (./build), once built with AddressSanitizer
# and UndefinedBehaviorSanitizer without optimisation (./build-sanitizers, without the benchmarks).
# Any sanitizer finding fails its test. Last, as root, the Debian package is built, checked and
# installed into a clean Debian 12 root, where an ordinary user saves a location
# (tools/e2e-debian-install.sh); KD_SKIP_DEBIAN_E2E=1 leaves that out.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup-deps.sh
bash tools/check-layers.sh
bash tools/check-translations.sh
start=$(date +%s)
bash tools/build.sh
ctest --test-dir build --output-on-failure -j"$(nproc)"
echo "Tests of the release build: $(( $(date +%s) - start )) s"

start=$(date +%s)
BUILD_DIR=build-sanitizers \
CMAKE_ARGS="-DKD_SANITIZERS=ON -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON" \
    bash tools/build.sh
# strict_string_checks stays off: it reads a length-limited strndup in libxkbcommon as an overflow.
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:detect_stack_use_after_return=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions=$PWD/tests/lsan-third-party.supp:print_suppressions=0
ctest --test-dir build-sanitizers --output-on-failure -j"$(nproc)"
echo "Tests of the sanitizer build: $(( $(date +%s) - start )) s"

if [ "${KD_SKIP_DEBIAN_E2E:-0}" = 1 ]; then
    echo "Package and Debian 12 installation: left out (KD_SKIP_DEBIAN_E2E=1)"
elif [ "$(id -u)" != 0 ]; then
    echo "Package and Debian 12 installation: skipped, needs root (sudo bash tools/e2e-debian-install.sh)"
else
    start=$(date +%s)
    status=0
    bash tools/e2e-debian-install.sh || status=$?
    case $status in
        0) echo "Package and Debian 12 installation: $(( $(date +%s) - start )) s" ;;
        77) echo "Package and Debian 12 installation: SKIPPED, this machine cannot make a Debian 12 root" ;;
        *) exit "$status" ;;
    esac
fi
