#!/usr/bin/env bash
# Indexes a generated 1 GiB mail file beside grep -c and wc -l on the same file, page cache warm,
# best of three each, and prints the ratios.
#   bench/index.sh [BUILD_DIR] [SIZE_MIB]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
size=${2:-1024}
data=bench-data/mail-${size}M.mbox
mkdir -p bench-data
cmake --build "$build" --target bench_genmbox bench_index >/dev/null
[ -f "$data" ] || "$build/bench/bench_genmbox" "$data" "$size"
cat "$data" > /dev/null

out=$(mktemp)
trap 'rm -f "$out"' EXIT
best() { # best wall seconds of three runs of a command
  local b=999999
  for _ in 1 2 3; do
    local s e
    # Output goes to a file: GNU grep stops at the first match when it writes to /dev/null.
    s=$(date +%s.%N); "$@" > "$out"; e=$(date +%s.%N)
    b=$(awk -v s="$s" -v e="$e" -v b="$b" 'BEGIN { d = e - s; print (d < b) ? d : b }')
  done
  echo "$b"
}
grep_s=$(best grep -c '^From - ' "$data")
wc_s=$(best wc -l "$data")
index_line=$("$build/bench/bench_index" "$data" 3)
index_s=$(echo "$index_line" | awk '{ print $2 }')
echo "file:  $data ($(stat -c %s "$data") bytes, $(grep -c '^From - ' "$data") separator lines)"
echo "grep -c '^From - ': ${grep_s} s"
echo "wc -l:              ${wc_s} s"
echo "$index_line"
awk -v i="$index_s" -v g="$grep_s" -v w="$wc_s" \
  'BEGIN { printf "ratio index/grep: %.2fx   index/wc: %.2fx   (target: index within 1.5x of grep)\n", i/g, i/w }'
