#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

// The command line's messages in the user's language. A message is marked where it stands,
// Tr(QT_TRANSLATE_NOOP("quillmend-cli", "...")), in the form Qt's lupdate reads from any C++ file
// (scripts/translations.sh puts it into translations/quillmend-cli_*.ts); a message that says a
// number is TrN(QT_TRANSLATE_N_NOOP("quillmend-cli", "%n messages"), "%n message", n), the
// English singular beside it because the English text has no catalog. The macros are Qt's names
// and pass the text through: no Qt header is included here, and none may be.
#define QT_TRANSLATE_NOOP(context, text) text
#define QT_TRANSLATE_N_NOOP(context, text) text

namespace quillmend {

// Reads the command line's catalogs (share/locale/<lang>/LC_MESSAGES/quillmend.mo) from their
// fixed place relative to the program's folder, for the language of LC_ALL, LC_MESSAGES, LANG or
// LANGUAGE. Before it, and in the C locale, every message is English.
void OpenCliCatalog(const std::string& programFolder);

// text in the user's language, its %1, %2... (up to %9) replaced by args, in any order the
// translation puts them.
std::string Tr(const char* text, std::initializer_list<std::string_view> args = {});

// The plural form for n of many (whose English singular is one), its %n replaced by n and its
// %1, %2... by args.
std::string TrN(const char* many, const char* one, unsigned long n, std::initializer_list<std::string_view> args = {});

} // namespace quillmend
