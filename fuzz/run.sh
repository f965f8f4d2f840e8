#!/usr/bin/env bash
# Builds the fuzz targets with clang and runs each on its seed corpus: the test fixtures for the
# targets that read mail files and disks, fuzz/seeds/<target>/ for the others.
#   fuzz/run.sh [SECONDS_PER_TARGET]   (default 60)
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUILLMEND_FUZZ=ON \
  -DQUILLMEND_GUI=OFF -DQUILLMEND_TESTS=OFF -DQUILLMEND_BENCH=OFF -DQUILLMEND_WERROR=ON >/dev/null
cmake --build build-fuzz
mkdir -p build-fuzz/artifacts
for target in scanner index messageparts carver restore headerdecode attachmentname numbers commandline; do
  corpus=build-fuzz/corpus/$target
  mkdir -p "$corpus"
  if [ -d "fuzz/seeds/$target" ]; then
    cp -n "fuzz/seeds/$target"/* "$corpus"/ 2>/dev/null || true
  else
    cp -n tests/fixtures/*.mbox "$corpus"/ 2>/dev/null || true
  fi
  echo "== fuzz_$target for ${seconds}s"
  if ! ASAN_OPTIONS=detect_leaks=1 build-fuzz/fuzz/fuzz_$target "$corpus" -max_total_time="$seconds" \
      -max_len=8192 -timeout=30 -print_final_stats=1 -artifact_prefix=build-fuzz/artifacts/ \
      > "build-fuzz/fuzz_$target.log" 2>&1; then
    tail -n 40 "build-fuzz/fuzz_$target.log"
    echo "fuzz_$target found a failure: see build-fuzz/artifacts/"
    exit 1
  fi
  grep -E 'stat::number_of_executed_units|Done' "build-fuzz/fuzz_$target.log" || true
done
