#!/usr/bin/env bash
# Runs every benchmark of a build folder configured with NEFELIO_BUILD_BENCHMARKS=ON
# and says whether each target is met.
#   ./scripts/run-benchmarks.sh BUILD_DIR [RUNS]
# RUNS: how many times the program and the reference window each start (15 unless set).
set -uo pipefail
build_dir=${1:-build}
runs=${2:-15}
cd "$(dirname "$0")/.."
bench="$build_dir/benchmarks"
failed=0
"$bench/nefelio_startup_bench" "$build_dir/app/nefelio" "$bench/nefelio_reference_window" \
    "$runs" || failed=1
echo
"$bench/nefelio_interaction_bench" || failed=1
echo
if [ "$failed" -eq 0 ]; then
    echo "Every target is met."
else
    echo "Some target is NOT met."
fi
exit "$failed"
