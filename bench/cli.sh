#!/usr/bin/env bash
# The command line beside the plainest way to do the same work, in the same run:
# - `quillmend list --format tsv` of the 1 GiB generated mail file beside the headless index
#   (bench_index) of the same file, each a process, page cache warm, best of five each (the
#   ratio); the best of three indexes in one warm process is shown beside it;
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
trap 'rm -f "$out" "$out".*; rm -rf bench-data/cli-work' EXIT
. bench/benchlib.sh
cat "$big" > /dev/null
# `list` and the index each as a process of its own (`bench_index FILE 1`: one index, as `list`
# makes one), taking turns, five rounds: both pay for start-up, fresh heap pages and exit alike.
for _ in 1 2 3 4 5; do
  once "$program" list "$big" --format tsv >> "$out.list"
  rows=$(($(wc -l < "$out") - 1))
  once "$build/bench/bench_index" "$big" 1 >> "$out.index"
done
read -r list_s list_med list_max < <(spread < "$out.list")
read -r index_s index_med index_max < <(spread < "$out.index")
# For comparison only: the best of three indexes in one warm process (its heap already grown).
warm_line=$("$build/bench/bench_index" "$big" 3)
echo "file: $big ($(stat -L -c %s "$big") bytes, $rows messages listed)"
echo "quillmend list --format tsv (process): best ${list_s} s, median ${list_med} s, worst ${list_max} s"
echo "bench_index FILE 1 (process):          best ${index_s} s, median ${index_med} s, worst ${index_max} s"
echo "bench_index FILE 3 (in one process):   $warm_line"
awk -v l="$list_s" -v i="$index_s" -v lm="$list_med" -v im="$index_med" \
  'BEGIN { printf "ratio list/index: %.2fx (process against process, best of five; medians %.2fx; target at most 1.2x)\n", l/i, lm/im }'
awk -v l="$list_s" -v w="$(echo "$warm_line" | awk '{ print $2 }')" \
  'BEGIN { printf "ratio list/warm in-process index: %.2fx\n\n", l/w }'

# A mail file of exactly COUNT messages: the 120 MiB file up to message COUNT's separator line.
if [ ! -f "$cut" ]; then
  start=$("$program" list "$small" --format json | sed -n "$((count + 1))p" | sed 's/.*"message_start":\([0-9]*\).*/\1/')
  head -c "$start" "$small" > "$cut"
fi
"$build/bench/bench_cli" "$program" "$cut" bench-data/cli-work
