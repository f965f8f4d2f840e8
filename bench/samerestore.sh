#!/usr/bin/env bash
# Whether two builds of the command line restore the same: `restore --all`, `--deleted` and
# `--numbers` of every fixture mail file and of the files given, the new mail file byte for byte
# and what each says (output, errors, exit status), the folder's path left out.
#   bench/samerestore.sh OLD_PROGRAM NEW_PROGRAM [MAILFILE...]
set -euo pipefail
cd "$(dirname "$0")/.."
old=$1
new=$2
shift 2
files=(tests/fixtures/*.mbox "$@")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
differ=0
runs=0
run() { # run WHICH PROGRAM FILE ARGS...
  local which=$1 program=$2 file=$3
  shift 3
  rm -rf "$work/$which"
  mkdir "$work/$which"
  local status=0
  "$program" restore "$file" --to "$work/$which" "$@" > "$work/$which.out" 2> "$work/$which.err" || status=$?
  echo "$status" >> "$work/$which.out"
  sed -i "s|$work/$which|TO|g" "$work/$which.out" "$work/$which.err"
}
for file in "${files[@]}"; do
  for args in "--all" "--deleted" "--numbers 1,0,2-3"; do
    # shellcheck disable=SC2086
    run old "$old" "$file" $args
    # shellcheck disable=SC2086
    run new "$new" "$file" $args
    runs=$((runs + 1))
    if ! cmp -s "$work/old.out" "$work/new.out" || ! cmp -s "$work/old.err" "$work/new.err" \
      || ! diff -r "$work/old" "$work/new" > /dev/null; then
      echo "differs: $file $args"
      differ=$((differ + 1))
    fi
  done
done
echo "$runs runs over ${#files[@]} files, $differ differ"
[ "$differ" = 0 ]
