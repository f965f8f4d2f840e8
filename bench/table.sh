#!/usr/bin/env bash
# The speed table in one run: each row a ratio to its comparison measured in the same run, beside
# its target, one line per row at the end. The existing scripts run where they fit (index.sh,
# cli.sh, startup.sh, bench_load); the rest is measured here. Each script's whole report goes to
# bench-data/table.log. About five minutes on a 1 GiB file with a warm page cache.
#   bench/table.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
big=bench-data/mail-1024M.mbox
small=bench-data/mail-120M.mbox
tiny=bench-data/one-message.mbox
log=bench-data/table.log
mkdir -p bench-data
cmake --build "$build" --target bench_genmbox bench_index bench_cli bench_startup bench_gmimembox quillmend >/dev/null
program=$build/bin/quillmend
[ -f "$big" ] || "$build/bench/bench_genmbox" "$big" 1024
[ -f "$small" ] || "$build/bench/bench_genmbox" "$small" 120
out=$(mktemp)
trap 'rm -f "$out" "$out".*' EXIT
. bench/benchlib.sh
: > "$log"
rows=()
# row NAME RATIO TARGET: one line of the table.
row() {
  rows+=("$(printf '%-58s %8s   %s' "$1" "$2" "$3")")
}
# The number after "label" in the report file, the first time label stands in it.
after() {
  grep -m1 -F "$1" "$2" | sed "s/.*$(printf '%s' "$1" | sed 's/[][\/.*^$]/\\&/g') *\([0-9.]*\).*/\1/"
}
section() {
  echo "== $*" >> "$log"
  echo "$*..." >&2
}
# window_bench NAME: bench_NAME (offscreen) on the big file, its report in $out.NAME and the log;
# false when the build has no window.
window_bench() {
  [ -x "$build/bench/bench_$1" ] || return 1
  cmake --build "$build" --target "bench_$1" >/dev/null
  QT_QPA_PLATFORM=offscreen "$build/bench/bench_$1" "$big" > "$out.$1" 2>> "$log"
  cat "$out.$1" >> "$log"
}

section "index beside grep -c '^From ' (bench/index.sh)"
bash bench/index.sh "$build" 1024 > "$out.index"
cat "$out.index" >> "$log"
mapfile -t index_ratios < <(grep -o 'ratio index/grep: [0-9.]*' "$out.index" | awk '{ print $3 }')
row "index / grep -c '^From ', CR LF" "${index_ratios[0]}x" "at most 1.0x"
row "index / grep -c '^From ', LF" "${index_ratios[1]}x" "at most 1.0x"

section "list, export and restore (bench/cli.sh)"
bash bench/cli.sh "$build" > "$out.cli"
cat "$out.cli" >> "$log"
row "list --format tsv / headless index (processes)" "$(after 'ratio list/index:' "$out.cli")x" "at most 1.2x"
row "restore --all / cp + sync -f" "$(after 'ratio restore/(cp + sync -f):' "$out.cli")x" "at most 1.5x"
row "export --all / O_TMPFILE floor" \
  "$(after 'ratio export/(O_TMPFILE+write+linkat+close + syncfs):' "$out.cli")x" "at most 1.2x"

section "start-up (bench/startup.sh)"
bash bench/startup.sh "$build" > "$out.startup"
cat "$out.startup" >> "$log"
row "list of a one-message file / grep (start-up)" "$(after 'ratio list/grep:' "$out.startup")x" "at most 2x"

# The keyword stands in no message, so every body is searched; processes taking turns, best of three.
section "list --keyword W --decoded beside list --keyword W ($small)"
keyword=zebra-not-in-any-message
cat "$small" > /dev/null
raw_s=999999
decoded_s=999999
for _ in 1 2 3; do
  raw_s=$(awk -v d="$(once "$program" list "$small" --keyword "$keyword")" -v b="$raw_s" 'BEGIN { print (d < b) ? d : b }')
  decoded_s=$(awk -v d="$(once "$program" list "$small" --keyword "$keyword" --decoded)" -v b="$decoded_s" \
    'BEGIN { print (d < b) ? d : b }')
done
echo "list --keyword $keyword: $raw_s s; with --decoded: $decoded_s s" >> "$log"
row "list --keyword W --decoded / list --keyword W" "$(awk -v d="$decoded_s" -v r="$raw_s" 'BEGIN { printf "%.2f", d/r }')x" \
  "at most 4x"

section "the window: load, filtered load, sort (bench_load, offscreen)"
if window_bench load; then
  off=$(after 'LoadMailFile, filter off' "$out.load")
  on=$(after 'LoadMailFile, filter on' "$out.load")
  sort=$(after 'sort by "Subject"' "$out.load")
  row "window sort by Subject / load" "$(awk -v s="$sort" -v l="$off" 'BEGIN { printf "%.3f", s/l }')x" "at most 0.3x"
  row "window filtered load / load" "$(awk -v f="$on" -v l="$off" 'BEGIN { printf "%.2f", f/l }')x" "at most 1.5x"
else
  row "window sort by Subject / load" "-" "not built (no window build)"
  row "window filtered load / load" "-" "not built (no window build)"
fi

# Peak memory of one index of the big file above that of a one-message file, per message.
section "memory per indexed message (bench_index)"
[ -f "$tiny" ] || bash bench/startup.sh "$build" > /dev/null
peak() { "$build/bench/bench_index" "$1" 1 | sed 's/.* \([0-9]*\) messages  peak \([0-9.]*\) MiB/\1 \2/'; }
read -r messages big_peak < <(peak "$big")
read -r _ tiny_peak < <(peak "$tiny")
echo "peak $big_peak MiB for $messages messages, $tiny_peak MiB for one" >> "$log"
row "memory per indexed message (peak RSS above a tiny file's)" \
  "$(awk -v b="$big_peak" -v t="$tiny_peak" -v n="$messages" 'BEGIN { printf "%.0f", (b - t) * 1048576 / n }') B" \
  "at most 160 B"

# The window's whole process after the list, its instant-search texts and three sorts, above
# the window shown with nothing listed, per message.
section "window memory per message (bench_windowmemory, offscreen)"
if window_bench windowmemory; then
  row "window memory per message (after the sorts)" \
    "$(grep -F '+ sorted by Subject again' "$out.windowmemory" | sed 's/.*MiB *\([0-9]*\) B\/message   peak.*/\1/') B" \
    "at most 160 B"
else
  row "window memory per message (after the sorts)" "-" "not built (no window build)"
fi

# Peers on the same file, each a process listing the same four headers decoded: how many times
# our list's time each takes (above 1x: the list is ahead). Python is run once: it takes long.
section "peers: GMime's mbox parser, Python's mailbox.mbox ($big)"
cat "$big" > /dev/null
list_s=$(best "$program" list "$big" --format tsv)
gmime_s=$(best "$build/bench/bench_gmimembox" "$big" 2>/dev/null)
python_s=$(once python3 bench/pythonmbox.py "$big" 2>/dev/null)
echo "list $list_s s, bench_gmimembox $gmime_s s, python3 bench/pythonmbox.py $python_s s" >> "$log"
row "GMime mbox parser / list (decoding on)" "$(awk -v g="$gmime_s" -v l="$list_s" 'BEGIN { printf "%.1f", g/l }')x" \
  "above 1x (the list stays ahead)"
row "Python mailbox.mbox / list (decoding on)" "$(awk -v p="$python_s" -v l="$list_s" 'BEGIN { printf "%.1f", p/l }')x" \
  "above 1x (the list stays ahead)"

printf '%-58s %8s   %s\n' "row" "ratio" "target"
printf '%s\n' "${rows[@]}"
echo "(each script's report: $log)"
