#!/usr/bin/env bash
# Indexes a generated 1 GiB mail file, in its CR LF form and in an LF form of the same messages,
# beside grep -c '^From ' and wc -l on the same file, page cache warm, best of three each, and
# prints the ratios.
#   bench/index.sh [BUILD_DIR] [SIZE_MIB]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
size=${2:-1024}
crlf=bench-data/mail-${size}M.mbox
lf=bench-data/mail-${size}M-lf.mbox
mkdir -p bench-data
cmake --build "$build" --target bench_genmbox bench_index >/dev/null
[ -f "$crlf" ] || "$build/bench/bench_genmbox" "$crlf" "$size"
[ -f "$lf" ] || tr -d '\r' < "$crlf" > "$lf"

out=$(mktemp)
trap 'rm -f "$out"' EXIT
. bench/benchlib.sh
for data in "$crlf" "$lf"; do
  cat "$data" > /dev/null
  grep_s=$(best grep -c '^From ' "$data")
  wc_s=$(best wc -l "$data")
  index_line=$("$build/bench/bench_index" "$data" 3)
  index_s=$(echo "$index_line" | awk '{ print $2 }')
  echo "file:  $data ($(stat -c %s "$data") bytes, $(grep -c '^From ' "$data") lines starting 'From ')"
  echo "grep -c '^From ': ${grep_s} s"
  echo "wc -l:            ${wc_s} s"
  echo "$index_line"
  awk -v i="$index_s" -v g="$grep_s" -v w="$wc_s" \
    'BEGIN { printf "ratio index/grep: %.2fx   index/wc: %.2fx   (target: at most 1.0x grep, goal 1.25x wc)\n\n", i/g, i/w }'
done
