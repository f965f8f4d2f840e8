#!/usr/bin/env bash
# Indexes every mail file of a generated profile (20 mail files of mixed sizes, SIZE_MIB in all,
# 2 GiB by default) one after another and on the thread pool, page cache warm, best of three
# each, and prints the ratio parallel / one by one and each run's peak memory. Then the same on
# the window: "All mail files" listing the whole profile in one list beside each file listed on
# its own one after another (the sum of the single-file loads), with their peaks.
#   bench/profileindex.sh [BUILD_DIR] [SIZE_MIB]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
size=${2:-2048}
profile=bench-data/profile-${size}M
cmake --build "$build" --target bench_genmbox bench_profileindex bench_allmailfiles >/dev/null
# Shares of the whole, in thousandths: a few large folders and many small ones.
shares=(200 150 120 100 80 70 60 50 40 30 25 20 15 10 10 5 5 4 3 3)
if [ ! -d "$profile" ]; then
  for i in "${!shares[@]}"; do
    mib=$((size * shares[i] / 1000))
    [ "$mib" -ge 1 ] || mib=1
    account=$([ $((i % 3)) -eq 2 ] && echo "ImapMail/imap.example.com" || echo "Mail/Local Folders")
    mkdir -p "$profile/$account"
    "$build/bench/bench_genmbox" "$profile/$account/Folder$i" "$mib" "$i" >/dev/null
  done
fi
cat "$profile"/*/*/* > /dev/null
echo "profile: $profile ($(du -sm "$profile" | cut -f1) MiB, $(nproc) cores)"
seq_line=$("$build/bench/bench_profileindex" "$profile" seq 3)
list_line=$("$build/bench/bench_profileindex" "$profile" list 3)
par_line=$("$build/bench/bench_profileindex" "$profile" par 3)
echo "$seq_line"
echo "$par_line"
echo "$list_line"
awk -v s="$(echo "$seq_line" | awk '{ print $2 }')" -v p="$(echo "$par_line" | awk '{ print $2 }')" \
  'BEGIN { printf "ratio parallel / one by one: %.2fx   (target: at most 0.75x on 2 cores)\n", p/s }'
# Time: best of three in one process; peak: a process that lists once (a second list in the same
# process reuses the first one's freed memory only in part: the allocator's arenas grow).
each_line=$("$build/bench/bench_allmailfiles" "$profile" each 3)
all_line=$("$build/bench/bench_allmailfiles" "$profile" all 3)
each_once=$("$build/bench/bench_allmailfiles" "$profile" each 1)
all_once=$("$build/bench/bench_allmailfiles" "$profile" all 1)
echo "$each_line"
echo "$all_line"
echo "once: $each_once"
echo "once: $all_once"
awk -v s="$(echo "$each_line" | awk '{ print $2 }')" -v p="$(echo "$all_line" | awk '{ print $2 }')" \
  -v sp="$(echo "$each_once" | awk '{ print $(NF-1) }')" -v pp="$(echo "$all_once" | awk '{ print $(NF-1) }')" \
  -v rows="$(echo "$all_line" | awk '{ print $6 }')" \
  'BEGIN { printf "window: all mail files / sum of single-file loads: %.2fx   (target: at most 0.75x on 2 cores)\n", p/s;
           printf "window: peak %.1f MiB beside %.1f MiB for the files listed one by one: %.0f bytes a message listed\n",
             pp, sp, (pp - sp) * 1048576 / rows }'
