#!/usr/bin/env bash
# Brings translations/quillmend_{de,fr,es}.ts up to date with the window's texts: lupdate reads
# every text marked for translation (tr(), QCoreApplication::translate, the .ui files) in
# widgets/ and mainwindow/, adds the new ones (unfinished, to be translated in Qt Linguist:
# `linguist translations/quillmend_de.ts`, or in the file itself) and drops the ones no longer
# marked. No line numbers are written, so a change elsewhere in a file leaves the .ts files alone.
# The test suite runs the same command on a copy and fails while anything is left to do.
set -euo pipefail
cd "$(dirname "$0")/.."
LUPDATE=${LUPDATE:-/usr/lib/qt6/bin/lupdate}
"$LUPDATE" -silent -locations none -no-obsolete -extensions cpp,h,ui -I . widgets mainwindow \
  -ts translations/quillmend_de.ts translations/quillmend_fr.ts translations/quillmend_es.ts "$@"
