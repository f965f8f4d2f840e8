#pragma once

#include <string>

namespace quillmend {

// Messages in the user's language through the C library's own gettext, so that a program that
// links no Qt still speaks it. The catalogs are gettext .mo files made from Qt Linguist .ts files
// (lconvert, msgfmt); lconvert keeps Qt's context as the message's msgctxt ("context|comment").
// In the C locale (LANG=C, C.UTF-8 or nothing set; C.UTF-8 with LANGUAGE set speaks that) no
// catalog is looked up at all.

// Takes the language from the environment as the C library reads it (LC_ALL, LC_MESSAGES, LANG,
// then LANGUAGE's list unless the locale is plain C) and the catalogs of domain from folder
// (folder/<lang>/LC_MESSAGES/<domain>.mo). Sets LC_MESSAGES and LC_CTYPE: the translations are
// converted to the terminal's character set.
void OpenMessageCatalog(const std::string& domain, const std::string& folder);

// text (in Qt's context) in the user's language, or text itself when there is no translation.
const char* TranslatedText(const char* domain, const char* context, const char* text);

// The plural form for n of the message whose source is many (Qt's numerus text, "%n messages"),
// or, untranslated, the English one (n == 1) or many.
const char* TranslatedPlural(
    const char* domain, const char* context, const char* many, const char* one, unsigned long n);

} // namespace quillmend
