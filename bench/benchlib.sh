# Shell helpers the benchmark scripts share; source it after setting $out to a scratch file.

# Prints the wall seconds of one run of a command. Output goes to $out, not /dev/null:
# GNU grep stops at the first match when it writes to /dev/null.
once() {
  local s e
  s=$(date +%s.%N); "$@" > "$out"; e=$(date +%s.%N)
  awk -v s="$s" -v e="$e" 'BEGIN { printf "%.4f\n", e - s }'
}

# Prints the best wall seconds of three runs of a command (output to $out, as once).
best() {
  local b=999999
  for _ in 1 2 3; do
    b=$(awk -v d="$(once "$@")" -v b="$b" 'BEGIN { print (d < b) ? d : b }')
  done
  echo "$b"
}

# Reads seconds, one a line, and prints "best median worst".
spread() {
  sort -g | awk '{ a[NR] = $1 } END { printf "%s %s %s\n", a[1], a[int((NR + 1) / 2)], a[NR] }'
}
