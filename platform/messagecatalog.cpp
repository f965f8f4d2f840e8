#include "platform/messagecatalog.h"

#include <clocale>
#include <libintl.h>

namespace quillmend {

namespace {

// gettext's key for a message with a context: "context|\004text" as lconvert writes Qt's
// context (no comment after the bar) into msgctxt.
std::string Key(const char* context, const char* text)
{
    return std::string(context) + "|\004" + text;
}

} // namespace

void OpenMessageCatalog(const std::string& domain, const std::string& folder)
{
    std::setlocale(LC_MESSAGES, "");
    std::setlocale(LC_CTYPE, "");
    ::bindtextdomain(domain.c_str(), folder.c_str());
}

const char* TranslatedText(const char* domain, const char* context, const char* text)
{
    const std::string key = Key(context, text);
    const char* found = ::dgettext(domain, key.c_str());
    return found == key.c_str() ? text : found;
}

const char* TranslatedPlural(
    const char* domain, const char* context, const char* many, const char* one, unsigned long n)
{
    const std::string key = Key(context, many);
    const char* found = ::dngettext(domain, key.c_str(), key.c_str(), n);
    if (found != key.c_str())
        return found;
    return n == 1 ? one : many;
}

} // namespace quillmend
