#!/usr/bin/env bash
# The command line beside the plainest way to do the same work, in the same run:
# - `quillmend list --format tsv` of the 1 GiB generated mail file beside the headless index
#   (bench_index) of the same file, page cache warm, best of three each;
# - `quillmend export --all` and `quillmend restore --all` of a mail file of 10,000 messages
#   (the first 10,000 of the 120 MiB generated file) beside create/write/close of the same files
#   + one syncfs, and beside cp + sync -f (bench_cli). Prints the ratios.
#   bench/cli.sh [BUILD_DIR] [COUNT]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
count=${2:-10000}
big=bench-data/mail-1024M.mbox
small=bench-data/mail-120M.mbox
cut=bench-data/mail-${count}-messages.mbox
mkdir -p bench-data
cmake --build "$build" --target bench_genmbox bench_index bench_cli quillmend >/dev/null
program=$build/bin/quillmend
[ -f "$big" ] || "$build/bench/bench_genmbox" "$big" 1024
[ -f "$small" ] || "$build/bench/bench_genmbox" "$small" 120

out=$(mktemp)
trap 'rm -f "$out"; rm -rf bench-data/cli-work' EXIT
. bench/benchlib.sh
cat "$big" > /dev/null
list_s=$(best "$program" list "$big" --format tsv)
rows=$(($(wc -l < "$out") - 1))
index_line=$("$build/bench/bench_index" "$big" 3)
index_s=$(echo "$index_line" | awk '{ print $2 }')
echo "file: $big ($(stat -L -c %s "$big") bytes, $rows messages listed)"
echo "quillmend list --format tsv: ${list_s} s"
echo "$index_line"
awk -v l="$list_s" -v i="$index_s" 'BEGIN { printf "ratio list/index: %.2fx (target at most 1.2x)\n\n", l/i }'

# A mail file of exactly COUNT messages: the 120 MiB file up to message COUNT's separator line.
if [ ! -f "$cut" ]; then
  start=$("$program" list "$small" --format json | sed -n "$((count + 1))p" | sed 's/.*"message_start":\([0-9]*\).*/\1/')
  head -c "$start" "$small" > "$cut"
fi
"$build/bench/bench_cli" "$program" "$cut" bench-data/cli-work
