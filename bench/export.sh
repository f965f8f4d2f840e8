#!/usr/bin/env bash
# Exports 10,000 checked messages (about 100 MB) of a generated mail file through the offscreen
# main window (which flushes them to disk with one syncfs), beside the same work flushed the same
# way in the same run: cp of one file of the same total size + sync -f, and plain
# create/write/close of the same files + one syncfs. Prints the ratios.
#   bench/export.sh [BUILD_DIR] [COUNT]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
count=${2:-10000}
# About 11 KB a message: 120 MiB holds more than 10,000 messages.
size=120
data=bench-data/mail-${size}M.mbox
mkdir -p bench-data
cmake --build "$build" --target bench_genmbox bench_export >/dev/null
[ -f "$data" ] || "$build/bench/bench_genmbox" "$data" "$size"
work=bench-data/export-work
trap 'rm -rf "$work"' EXIT
"$build/bench/bench_export" "$data" "$work" "$count"
