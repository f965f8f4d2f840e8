#include "cli/clitext.h"

#include "platform/messagecatalog.h"

#ifndef QUILLMEND_LOCALE_FOLDER
#define QUILLMEND_LOCALE_FOLDER "../share/locale"
#endif

namespace quillmend {

namespace {

constexpr const char* kDomain = "quillmend";
constexpr const char* kContext = "quillmend-cli";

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

void OpenCliCatalog(const std::string& programFolder)
{
    OpenMessageCatalog(kDomain, programFolder + "/" QUILLMEND_LOCALE_FOLDER);
}

std::string Tr(const char* text, std::initializer_list<std::string_view> args)
{
    return Substituted(TranslatedText(kDomain, kContext, text), args, {});
}

std::string TrN(const char* many, const char* one, unsigned long n, std::initializer_list<std::string_view> args)
{
    return Substituted(TranslatedPlural(kDomain, kContext, many, one, n), args, std::to_string(n));
}

} // namespace quillmend
