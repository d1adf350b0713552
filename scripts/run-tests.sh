#!/usr/bin/env bash
# Runs every test of a build folder, with the services the tests need.
#   ./scripts/run-tests.sh BUILD_DIR
set -euo pipefail
build_dir=${1:-build}
cd "$(dirname "$0")/.."
# Sanitizer builds: leaks that belong to system libraries are not ours to report.
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
# The real-window tests start their own X server (xvfb-run) and the adapter tests
# run on Qt's offscreen platform.
ctest --test-dir "$build_dir" --output-on-failure --parallel 2 --no-tests=error --timeout 300
# What the random-input soak covered: its seeds and event counts.
grep -h '^soak:' "$build_dir/Testing/Temporary/LastTest.log" || true
