#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test: once in the normal build and once
# under AddressSanitizer + UndefinedBehaviorSanitizer, after checking the formatting. Window tests run on
# Qt's offscreen platform.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
export QT_QPA_PLATFORM=offscreen

# The tree keeps the project's .clang-format.
git ls-files -z '*.h' '*.cpp' | xargs -0 clang-format --dry-run -Werror

jobs=$(nproc)

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUILLMEND_WERROR=ON
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure -j "$jobs"

cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DQUILLMEND_SANITIZE=ON -DQUILLMEND_BENCH=OFF \
  -DQUILLMEND_WERROR=ON
cmake --build build-asan -j "$jobs"
ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build-asan --output-on-failure -j "$jobs"
