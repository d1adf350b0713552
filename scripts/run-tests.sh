#!/usr/bin/env bash
# Runs every test of a build folder, with the services the tests need.
#   ./scripts/run-tests.sh BUILD_DIR
set -euo pipefail
build_dir=${1:-build}
# The window tests start their own X server (xvfb-run) and the adapter tests run
# on Qt's offscreen platform; nothing else is needed yet.
ctest --test-dir "$build_dir" --output-on-failure --parallel 2 --no-tests=error --timeout 300
