#!/usr/bin/env bash
# Brings translations/quillmend_{de,fr,es}.ts up to date with the window's texts, and
# translations/quillmend-cli_{de,fr,es}.ts with the command line's and the core's (which both the
# command line and the window show): lupdate reads every text marked for translation (tr(),
# QCoreApplication::translate, the .ui files) in widgets/ and mainwindow/, and the
# QT_TRANSLATE_NOOP / QT_TRANSLATE_N_NOOP texts (platform/messagecatalog.h) in cli/ and the core's
# folders, adds the new ones (marked unfinished: translate them in Qt Linguist,
# `linguist translations/quillmend_de.ts`, or in the file itself) and drops the ones no longer
# marked. No line numbers are written, so a change elsewhere in a source file leaves the .ts
# files alone. The test suite runs this on a copy (TS_DIR: where the .ts files are) and fails
# while it would change anything.
set -euo pipefail
cd "$(dirname "$0")/.."
LUPDATE=${LUPDATE:-/usr/lib/qt6/bin/lupdate}
TS_DIR=${TS_DIR:-translations}
"$LUPDATE" -silent -locations none -no-obsolete -extensions cpp,h,ui -I . widgets mainwindow \
  -ts "$TS_DIR/quillmend_de.ts" "$TS_DIR/quillmend_fr.ts" "$TS_DIR/quillmend_es.ts"
# English is the sources' language: its file holds only the plural forms ("1 message", "2 messages").
"$LUPDATE" -silent -locations none -no-obsolete -pluralonly -extensions cpp,h,ui -I . widgets mainwindow \
  -ts "$TS_DIR/quillmend_en.ts"
"$LUPDATE" -silent -locations none -no-obsolete -extensions cpp,h -I . cli platform mailbox jobs discovery mime \
  -ts "$TS_DIR/quillmend-cli_de.ts" "$TS_DIR/quillmend-cli_fr.ts" "$TS_DIR/quillmend-cli_es.ts"
