#!/usr/bin/env bash
# Whether two builds of the command line list the same: `list` in tsv, csv and json and the
# decoded and raw keyword search of every fixture mail file and of a generated one, byte for byte.
#   bench/samelist.sh OLD_PROGRAM NEW_PROGRAM [MAILFILE...]
set -euo pipefail
cd "$(dirname "$0")/.."
old=$1
new=$2
shift 2
files=(tests/fixtures/*.mbox "$@")
keywords=(the müller renée a zebra-not-here "=3D" "<b>" invoice)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
differ=0
runs=0
for file in "${files[@]}"; do
  for args in "--format tsv" "--format csv" "--format json" $(printf '%s\n' "${keywords[@]}" | sed 's/^/K:/'); do
    case $args in
      K:*) set -- --keyword "${args#K:}"
           for decoded in "" --decoded; do
             "$old" list "$file" "$@" $decoded > "$work/old" 2>&1 || true
             "$new" list "$file" "$@" $decoded > "$work/new" 2>&1 || true
             runs=$((runs + 1))
             cmp -s "$work/old" "$work/new" || { echo "differs: $file $* $decoded"; differ=$((differ + 1)); }
           done ;;
      *) "$old" list "$file" $args > "$work/old" 2>&1 || true
         "$new" list "$file" $args > "$work/new" 2>&1 || true
         runs=$((runs + 1))
         cmp -s "$work/old" "$work/new" || { echo "differs: $file $args"; differ=$((differ + 1)); } ;;
    esac
  done
done
echo "$runs runs over ${#files[@]} files, $differ differ"
[ "$differ" = 0 ]
