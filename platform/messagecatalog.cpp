#include "platform/messagecatalog.h"

#include <clocale>
#include <cstdlib>
#include <libintl.h>
#include <optional>
#include <string_view>

namespace quillmend {

namespace {

// Whether a catalog may answer: not before OpenMessageCatalog, nor in the C locale (C, POSIX,
// C.UTF-8) without LANGUAGE, where glibc would only look for catalogs of a "C.UTF-8" language
// that nobody installs: English starts without a single catalog file looked up. Set once at start.
bool gTranslating = false;
std::string gFolder; // as OpenMessageCatalog bound it

// The context of every marked text (the command line's first, now the core's too).
constexpr const char* kContext = "quillmend-cli";

// gettext's key for a message with a context: "context|\004text" as lconvert writes Qt's
// context (no comment after the bar) into msgctxt.
std::string Key(const char* context, const char* text)
{
    return std::string(context) + "|\004" + text;
}

// text with "%1".."%9" replaced by args and "%n" by count; anything else after '%' stays.
std::string Substituted(std::string_view text, std::initializer_list<std::string_view> args, const std::string& count)
{
    std::string out;
    out.reserve(text.size() + 32);
    for (size_t i = 0; i < text.size(); ++i) {
        const char next = i + 1 < text.size() ? text[i + 1] : '\0';
        if (text[i] == '%' && next >= '1' && next <= '9' && static_cast<size_t>(next - '1') < args.size()) {
            out += *(args.begin() + (next - '1'));
            ++i;
        } else if (text[i] == '%' && next == 'n' && !count.empty()) {
            out += count;
            ++i;
        } else
            out += text[i];
    }
    return out;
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
    gFolder = folder;
}

const std::string& OpenedCatalogFolder()
{
    return gFolder;
}

void OpenMessageCatalogIn(const std::string& domain, const std::string& folder, const std::string& language)
{
    // LANGUAGE and LC_MESSAGES as the user set them, put back for English: the system's own texts
    // (strerror) and the programs the window starts speak the user's language again.
    static const std::optional<std::string> userLanguage
        = std::getenv("LANGUAGE") ? std::optional<std::string>(std::getenv("LANGUAGE")) : std::nullopt;
    static const std::string userMessages = std::setlocale(LC_MESSAGES, nullptr);
    gTranslating = false;
    if (language.empty()) {
        if (userLanguage)
            ::setenv("LANGUAGE", userLanguage->c_str(), 1);
        else
            ::unsetenv("LANGUAGE");
        std::setlocale(LC_MESSAGES, userMessages.c_str());
        return;
    }
    ::setenv("LANGUAGE", language.c_str(), 1);
    const std::string_view locale = userMessages;
    if (locale == "C" || locale == "POSIX")
        std::setlocale(LC_MESSAGES, "C.UTF-8");
    ::bindtextdomain(domain.c_str(), folder.c_str());
    // The window reads every text as UTF-8, whatever the locale's character set.
    ::bind_textdomain_codeset(domain.c_str(), "UTF-8");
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

std::string Tr(const char* text, std::initializer_list<std::string_view> args)
{
    return Substituted(TranslatedText(kMessageDomain, kContext, text), args, {});
}

std::string TrN(const char* many, const char* one, unsigned long n, std::initializer_list<std::string_view> args)
{
    return Substituted(TranslatedPlural(kMessageDomain, kContext, many, one, n), args, std::to_string(n));
}

} // namespace quillmend
