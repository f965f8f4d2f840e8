#!/usr/bin/env bash
# Installs what is missing, builds Quillmend and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build
if [ -x build/bin/quillmend ]; then
  exec build/bin/quillmend
else
  echo "Built the mail reading core; the main window is not part of this build yet."
fi
