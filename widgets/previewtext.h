#pragma once

#include "mailbox/messageindex.h"
#include "platform/fileio.h"

#include <QString>

#include <cstdint>

namespace quillmend {

// A message's raw body as the preview shows it: the first kPreviewLimit bytes of the body
// (EmailBody) read from File, decoded with the locale's codec, lines longer than
// kPreviewLineLimit characters broken, and a last line that says how many bytes are not shown
// (or that the file has become shorter than its index says).
inline constexpr int64_t kPreviewLimit = int64_t { 16 } << 20;
inline constexpr qsizetype kPreviewLineLimit = 4096;

QString PreviewText(const TReadOnlyFile& File, const TEmail& Email);

// The n that picks the plural form of a text about Count bytes (tr()'s n is an int, Count may
// not fit): Count itself up to a million, else a number with the same last six digits, which is
// all any language's plural rules look at. The text shows Count in full through its own %1.
inline int PluralCount(int64_t Count)
{
    return Count <= 1000000 ? static_cast<int>(Count) : static_cast<int>(1000000 + Count % 1000000);
}

// Text with every line longer than kPreviewLineLimit characters broken into lines of that many
// (never between the two halves of a surrogate pair). A text box lays out a whole line at every
// repaint: one line of megabytes would take it seconds each time.
QString BreakLongLines(const QString& Text);

} // namespace quillmend
