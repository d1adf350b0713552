#!/usr/bin/env bash
# Builds the program twice from scratch, in two folders and at different times, and
# checks that both give the same bytes: the executable and the sound module beside it.
#   ./scripts/check-reproducible.sh
set -euo pipefail
cd "$(dirname "$0")/.."
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for build in first second; do
    cmake -S . -B "$work/$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DNEFELIO_BUILD_TESTS=OFF -DNEFELIO_BUILD_BENCHMARKS=OFF >/dev/null
    cmake --build "$work/$build" --target nefelio nefelio_sound --parallel "$(nproc)" >/dev/null
done
status=0
for file in app/nefelio app/libnefelio_sound.so; do
    if cmp "$work/first/$file" "$work/second/$file"; then
        echo "Reproducible build: two builds give the same bytes of $file."
    else
        echo "Reproducible build: the two builds' $file DIFFER."
        status=1
    fi
done
exit "$status"
