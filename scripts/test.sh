#!/bin/sh
# Installs what is needed, builds everything with AddressSanitizer and UndefinedBehaviorSanitizer
# (the benchmarks too, so that they keep building; they are not run here)
# and runs every test headless under a private PulseAudio null sink.
set -e
here="$(cd "$(dirname "$0")/.." && pwd)"
"$here/scripts/install-deps.sh"
build="${QV_TEST_BUILD_DIR:-$here/build-test}"
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DQV_SANITIZE=ON -DQV_BUILD_BENCH=ON
cmake --build "$build"
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS="detect_leaks=0:abort_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
cd "$build"
exec "$here/scripts/with-pulse.sh" ctest --output-on-failure -j2
