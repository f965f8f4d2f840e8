#include "platform/messagecatalog.h"

#include <clocale>
#include <cstdlib>
#include <libintl.h>
#include <string_view>

namespace quillmend {

namespace {

// Whether a catalog may answer: not before OpenMessageCatalog, nor in the C locale (C, POSIX,
// C.UTF-8) without LANGUAGE, where glibc would only look for catalogs of a "C.UTF-8" language
// that nobody installs: English starts without a single catalog file looked up. Set once at start.
bool gTranslating = false;

// gettext's key for a message with a context: "context|\004text" as lconvert writes Qt's
// context (no comment after the bar) into msgctxt.
std::string Key(const char* context, const char* text)
{
    return std::string(context) + "|\004" + text;
}

} // namespace

void OpenMessageCatalog(const std::string& domain, const std::string& folder)
{
    const char* set = std::setlocale(LC_MESSAGES, "");
    std::setlocale(LC_CTYPE, "");
    const std::string_view locale = set ? set : "C";
    const char* language = std::getenv("LANGUAGE");
    // glibc reads LANGUAGE in every locale but plain C and POSIX.
    if ((locale == "C" || locale == "POSIX") || (locale.starts_with("C.") && (!language || !*language)))
        return;
    ::bindtextdomain(domain.c_str(), folder.c_str());
    gTranslating = true;
}

const char* TranslatedText(const char* domain, const char* context, const char* text)
{
    if (!gTranslating)
        return text;
    const std::string key = Key(context, text);
    const char* found = ::dgettext(domain, key.c_str());
    return found == key.c_str() ? text : found;
}

const char* TranslatedPlural(
    const char* domain, const char* context, const char* many, const char* one, unsigned long n)
{
    if (!gTranslating)
        return n == 1 ? one : many;
    const std::string key = Key(context, many);
    const char* found = ::dngettext(domain, key.c_str(), key.c_str(), n);
    if (found != key.c_str())
        return found;
    return n == 1 ? one : many;
}

} // namespace quillmend
