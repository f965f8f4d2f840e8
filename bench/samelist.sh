#!/usr/bin/env bash
# Whether two builds of the command line list the same: `list` in tsv, csv and json and the
# decoded and raw keyword search of every fixture mail file and of the files given, then the list
# of all of them at once, of a profile made of them and the carve listing of each: standard
# output, standard error and exit status, byte for byte.
#   bench/samelist.sh OLD_PROGRAM NEW_PROGRAM [MAILFILE...]
set -euo pipefail
cd "$(dirname "$0")/.."
old=$1
new=$2
shift 2
files=(tests/fixtures/*.mbox "$@")
keywords=(the müller renée a zebra-not-here "=3D" "<b>" invoice)
formats=("--format tsv" "--format csv" "--format json")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
differ=0
runs=0
# Runs one command line with both programs and compares what they print and their exit status.
same() {
  local status
  for side in old new; do
    local program=$old
    [ "$side" = new ] && program=$new
    status=0
    "$program" "$@" > "$work/$side.out" 2> "$work/$side.err" || status=$?
    echo "$status" > "$work/$side.status"
  done
  runs=$((runs + 1))
  for part in out err status; do
    if ! cmp -s "$work/old.$part" "$work/new.$part"; then
      echo "differs ($part): $*"
      differ=$((differ + 1))
      return
    fi
  done
}
for file in "${files[@]}"; do
  for format in "${formats[@]}"; do
    # shellcheck disable=SC2086
    same list "$file" $format
  done
  for keyword in "${keywords[@]}"; do
    same list "$file" --keyword "$keyword"
    same list "$file" --keyword "$keyword" --decoded
  done
done
# Several mail files in one list, and a profile of them: the rows of several parts, the folder column.
profile=$work/profile
mkdir -p "$profile/Mail/Local Folders"
for file in tests/fixtures/*.mbox; do
  cp "$file" "$profile/Mail/Local Folders/$(basename "$file" .mbox)"
done
for format in "${formats[@]}"; do
  # shellcheck disable=SC2086
  same list tests/fixtures/*.mbox $format
  # shellcheck disable=SC2086
  same list --profile "$profile" $format
  for file in tests/fixtures/*.mbox; do
    # shellcheck disable=SC2086
    same carve "$file" $format
  done
done
same list tests/fixtures/*.mbox --deleted
same list --profile "$profile" --keyword the --decoded
echo "$runs runs over ${#files[@]} files, $differ differ"
[ "$differ" = 0 ]
