#!/usr/bin/env bash
# The command line's start-up: `quillmend list` of a one-message mail file, a realistic plain
# message (plain header values, the usual Date form), run as a process, beside
# `grep '^From '` of the same file; best of 5 rounds x 100 runs each (bench_startup). Then the
# same with a message whose header values need the decoding module (an encoded word in KOI8-R),
# and, when OLD_PROGRAM is given (another build of quillmend), its list of the plain message.
#   bench/startup.sh [BUILD_DIR] [OLD_PROGRAM]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
old=${2:-}
cmake --build "$build" --target bench_startup quillmend >/dev/null
program=$build/bin/quillmend
mkdir -p bench-data
plain=bench-data/one-message.mbox
encoded=bench-data/one-encoded-message.mbox
message() {
  printf 'From - Mon Jan 15 10:00:00 2024\r\nX-Mozilla-Status: 0001\r\nX-Mozilla-Status2: 00000000\r\n'
  printf 'Return-Path: <anna@example.org>\r\n'
  printf 'Received: from mail.example.org (mail.example.org [192.0.2.10])\r\n\tby mx.example.com with ESMTPS id 4TDx1y2z3Q\r\n'
  printf '\tfor <bob@example.com>; Mon, 15 Jan 2024 10:00:00 +0100 (CET)\r\n'
  printf 'Message-ID: <20240115090000.12345@example.org>\r\nDate: Mon, 15 Jan 2024 10:00:00 +0100\r\n'
  printf 'MIME-Version: 1.0\r\nUser-Agent: Mozilla Thunderbird\r\nContent-Language: en-US\r\n'
  printf 'From: Anna Smith <anna@example.org>\r\nTo: Bob Jones <bob@example.com>\r\nSubject: %s\r\n' "$1"
  printf 'Content-Type: text/plain; charset=UTF-8; format=flowed\r\nContent-Transfer-Encoding: 7bit\r\n\r\n'
  printf 'Hi Bob,\r\n\r\nhere are the notes from the meeting.\r\n\r\nAnna\r\n\r\n'
}
message "Meeting notes for Tuesday" > "$plain"
message "=?KOI8-R?B?8NLJ18XU?= notes" > "$encoded"

# The contenders take turns, one round of 100 runs each, five rounds; each keeps its best round.
declare -A best
contenders=(grep list encoded)
[ -n "$old" ] && contenders+=(old)
run_one() {
  case $1 in
  grep) "$build/bench/bench_startup" 1 100 "$(command -v grep)" '^From ' "$plain" ;;
  list) "$build/bench/bench_startup" 1 100 "$program" list "$plain" ;;
  encoded) "$build/bench/bench_startup" 1 100 "$program" list "$encoded" ;;
  old) "$build/bench/bench_startup" 1 100 "$old" list "$plain" ;;
  esac | awk '{ print $1 }'
}
for _ in 1 2 3 4 5; do
  for c in "${contenders[@]}"; do
    ms=$(run_one "$c")
    best[$c]=$(awk -v a="$ms" -v b="${best[$c]:-1e30}" 'BEGIN { print (a < b) ? a : b }')
  done
done
echo "grep '^From ' $plain: ${best[grep]} ms"
echo "quillmend list $plain: ${best[list]} ms"
echo "quillmend list $encoded (opens the decoding module): ${best[encoded]} ms"
awk -v l="${best[list]}" -v g="${best[grep]}" 'BEGIN { printf "ratio list/grep: %.2fx (target at most 2x)\n", l/g }'
awk -v l="${best[encoded]}" -v g="${best[grep]}" 'BEGIN { printf "ratio list of an encoded word/grep: %.2fx\n", l/g }'
if [ -n "$old" ]; then
  echo "$old list $plain: ${best[old]} ms"
  awk -v l="${best[old]}" -v g="${best[grep]}" 'BEGIN { printf "ratio old list/grep: %.2fx\n", l/g }'
fi
