#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

// Messages in the user's language through the C library's own gettext, so that the core and a
// program that links no Qt speak it as the window does. A message is marked where it stands,
// Tr(QT_TRANSLATE_NOOP("quillmend-cli", "...")), in the form Qt's lupdate reads from any C++ file
// (scripts/translations.sh puts the marked texts of cli/ and of the core into
// translations/quillmend-cli_*.ts); a message that says a number is
// TrN(QT_TRANSLATE_N_NOOP("quillmend-cli", "%n messages"), "%n message", n), the English singular
// beside it because the English text has no catalog. The macros are Qt's names and pass the text
// through: no Qt header is included here, and none may be. The catalogs are gettext .mo files made
// from the .ts files (lconvert, msgfmt); lconvert keeps Qt's context as the message's msgctxt
// ("context|comment"). In the C locale (LANG=C, C.UTF-8 or nothing set; C.UTF-8 with LANGUAGE set
// speaks that) no catalog is looked up at all.
// Spelt as Qt spells them, so that a file of the window that includes both sees one definition.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif
#ifndef QT_TRANSLATE_N_NOOP
#define QT_TRANSLATE_N_NOOP(scope, x) x
#endif

namespace quillmend {

// The gettext domain of every marked text of the core and the command line: quillmend.mo.
inline constexpr const char* kMessageDomain = "quillmend";

// Takes the language from the environment as the C library reads it (LC_ALL, LC_MESSAGES, LANG,
// then LANGUAGE's list unless the locale is plain C) and the catalogs of domain from folder
// (folder/<lang>/LC_MESSAGES/<domain>.mo). Sets LC_MESSAGES and LC_CTYPE: the translations are
// converted to the terminal's character set.
void OpenMessageCatalog(const std::string& domain, const std::string& folder);

// The folder OpenMessageCatalog bound, or empty when no catalog is read (English): the decoding
// module, which has its own copy of this code, opens the same catalogs when it is loaded.
const std::string& OpenedCatalogFolder();

// For the window, which picks its language itself (QLocale::system(), the language of the
// translation it loaded): the catalogs of domain from folder in language ("de"), as UTF-8; an
// empty language is English, without a catalog. The C library reads the language from LANGUAGE,
// which this sets, and honours it in any locale but plain C, so a C locale becomes C.UTF-8.
void OpenMessageCatalogIn(const std::string& domain, const std::string& folder, const std::string& language);

// text (in Qt's context) in the user's language, or text itself when there is no translation.
const char* TranslatedText(const char* domain, const char* context, const char* text);

// The plural form for n of the message whose source is many (Qt's numerus text, "%n messages"),
// or, untranslated, the English one (n == 1) or many.
const char* TranslatedPlural(
    const char* domain, const char* context, const char* many, const char* one, unsigned long n);

// text in the user's language, its %1, %2... (up to %9) replaced by args, in any order the
// translation puts them.
std::string Tr(const char* text, std::initializer_list<std::string_view> args = {});

// The plural form for n of many (whose English singular is one), its %n replaced by n and its
// %1, %2... by args.
std::string TrN(const char* many, const char* one, unsigned long n, std::initializer_list<std::string_view> args = {});

} // namespace quillmend
