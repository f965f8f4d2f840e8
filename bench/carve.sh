#!/usr/bin/env bash
# Carves a generated 4 GiB disk image (random bytes with a few thousand messages scattered in
# it, a fifth of them twice) beside grep -c '^From ' on the same image, page cache warm, best of
# three each, and prints the ratio; then the same with every other message a file of its own
# (no separator line: both kinds of record); then a 1 GiB image of the first kind, to show that
# memory does not grow with the image; then the hostile images: 100,000 versions under one
# Message-ID, 1 million records 512 bytes apart and 10 million records 64 bytes apart, each its
# own message (time, peak memory, and the ratio to grep -c '^From ' on the same image).
#   bench/carve.sh [BUILD_DIR] [SIZE_MIB] [MESSAGES]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
size=${2:-4096}
messages=${3:-3000}
mail=bench-data/mail-1024M.mbox
mkdir -p bench-data
cmake --build "$build" --target bench_genmbox bench_genimage bench_carve >/dev/null
[ -f "$mail" ] || "$build/bench/bench_genmbox" "$mail" 1024

out=$(mktemp)
trap 'rm -f "$out"' EXIT
. bench/benchlib.sh
for run in "$size" "$size-files" 1024; do
  mib=${run%-files}
  image=bench-data/carve-${run}M.img
  files=
  [ "$run" = "$mib" ] || files=--files
  [ -f "$image" ] || "$build/bench/bench_genimage" "$image" "$mib" "$mail" "$messages" 1 $files
  cat "$image" > /dev/null
  grep_s=$(best grep -c '^From ' "$image")
  carve_line=$("$build/bench/bench_carve" "$image" 3)
  carve_s=$(echo "$carve_line" | awk '{ print $2 }')
  echo "image: $image ($(stat -c %s "$image") bytes, $(grep -c '^From ' "$image") lines starting 'From ')"
  echo "grep -c '^From ': ${grep_s} s"
  echo "$carve_line"
  awk -v c="$carve_s" -v g="$grep_s" 'BEGIN { printf "ratio carve/grep: %.2fx   (target: at most 1.3x)\n\n", c/g }'
done

for hostile in "--versions 100000 512" "--dense 1000000 512" "--dense 10000000 64"; do
  set -- $hostile
  image=bench-data/carve-hostile${1#-}-$2-$3.img
  [ -f "$image" ] || "$build/bench/bench_genimage" "$1" "$image" "$2" "$3"
  cat "$image" > /dev/null
  grep_s=$(best grep -c '^From ' "$image")
  carve_line=$("$build/bench/bench_carve" "$image" 1)
  carve_s=$(echo "$carve_line" | awk '{ print $2 }')
  echo "hostile image: $image ($(stat -c %s "$image") bytes, $2 records $3 bytes apart)"
  echo "grep -c '^From ': ${grep_s} s"
  echo "$carve_line"
  awk -v c="$carve_s" -v g="$grep_s" 'BEGIN { printf "ratio carve/grep: %.1fx\n\n", c/g }'
done
