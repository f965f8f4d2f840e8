#pragma once

#include "platform/messagecatalog.h"

#include <string>

// The command line's messages in the user's language: marked as the core's are, with
// Tr(QT_TRANSLATE_NOOP("quillmend-cli", "...")) and TrN() from platform/messagecatalog.h, in the
// same catalog.

namespace quillmend {

// Reads the catalogs (share/locale/<lang>/LC_MESSAGES/quillmend.mo) from their fixed place
// relative to the program's folder, for the language of LC_ALL, LC_MESSAGES, LANG or LANGUAGE.
// Before it, and in the C locale, every message is English.
void OpenCliCatalog(const std::string& programFolder);

} // namespace quillmend
