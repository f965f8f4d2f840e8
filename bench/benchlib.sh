# Shell helpers the benchmark scripts share; source it after setting $out to a scratch file.

# Prints the best wall seconds of three runs of a command. Output goes to $out, not /dev/null:
# GNU grep stops at the first match when it writes to /dev/null.
best() {
  local b=999999
  for _ in 1 2 3; do
    local s e
    s=$(date +%s.%N); "$@" > "$out"; e=$(date +%s.%N)
    b=$(awk -v s="$s" -v e="$e" -v b="$b" 'BEGIN { d = e - s; print (d < b) ? d : b }')
  done
  echo "$b"
}
