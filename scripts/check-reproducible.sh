#!/usr/bin/env bash
# Builds the program twice from scratch, in two folders and at different times, and
# checks that both executables are the same bytes.
#   ./scripts/check-reproducible.sh
set -euo pipefail
cd "$(dirname "$0")/.."
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for build in first second; do
    cmake -S . -B "$work/$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DNEFELIO_BUILD_TESTS=OFF -DNEFELIO_BUILD_BENCHMARKS=OFF >/dev/null
    cmake --build "$work/$build" --target nefelio --parallel "$(nproc)" >/dev/null
done
if cmp "$work/first/app/nefelio" "$work/second/app/nefelio"; then
    echo "Reproducible build: two builds give the same executable bytes."
else
    echo "Reproducible build: the two executables DIFFER."
    exit 1
fi
