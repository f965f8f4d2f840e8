#!/usr/bin/env bash
# Mail file search beside `find DIR -name '*.msf'` on one generated tree of 200,000 files and
# folders with a few hundred mail files, warm cache, best of 3 each. Prints both times and the
# ratio. Usage: bench/discovery.sh [build dir, default build]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
cmake --build "$build" --target bench_discovery -j 2 >/dev/null
tree=$(mktemp -d "${TMPDIR:-/tmp}/quillmend-discovery-XXXXXX")
trap 'rm -rf "$tree"' EXIT
"$build/bench/bench_discovery" generate "$tree" 200000
"$build/bench/bench_discovery" compare "$tree"
