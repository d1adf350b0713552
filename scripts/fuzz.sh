#!/usr/bin/env bash
# Runs the sound reader's fuzzer (libFuzzer with AddressSanitizer and UBSan, built
# with clang in build-fuzz/) for a number of seconds, on both cores, from the seed
# corpus the default build writes, the inputs it found before (tests/fuzz/found) and
# the corpus earlier runs kept, and prints how
# many inputs it ran and what it found. Ends with status 1 on a finding, whose input
# is kept in build-fuzz/findings/.
#
#   ./scripts/fuzz.sh [SECONDS] [BUILD_DIR]     (./scripts/dev.sh fuzz sets up and builds)
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-300}
seeds=$(realpath "${2:-build}")/tests/fuzz/seeds
[ -d "$seeds" ] || { echo "no seed corpus in $seeds: build the default preset first" >&2; exit 2; }

CXX=clang++ cmake -S tests/fuzz/fuzzer -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build-fuzz >/dev/null
mkdir -p build-fuzz/corpus build-fuzz/findings build-fuzz/logs
rm -f build-fuzz/logs/*

jobs=2
found=$PWD/tests/fuzz/found
# The Vorbis decoder under libsndfile leaks a little of some damaged streams; that is
# the library's, and tests/lsan.supp names it.
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
(cd build-fuzz/logs && ../sound_reader_fuzzer -max_total_time="$seconds" -jobs="$jobs" \
    -workers="$jobs" -print_final_stats=1 -artifact_prefix=../findings/ \
    ../corpus "$seeds" "$found" >/dev/null 2>&1) || true

executions=$(cat build-fuzz/logs/fuzz-*.log | awk '/stat::number_of_executed_units/ {n += $2} END {print n + 0}')
findings=$(find build-fuzz/findings -type f | wc -l)
echo "Sound reader fuzzer: $executions inputs in $seconds s on $jobs cores, $findings findings."
if [ "$findings" -gt 0 ]; then
    find build-fuzz/findings -type f
    grep -h -A12 "ERROR\|runtime error\|deadly signal" build-fuzz/logs/fuzz-*.log | head -n 40
    exit 1
fi
