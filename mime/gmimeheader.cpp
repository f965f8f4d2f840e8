#include "mime/gmimeheader.h"

#include "mime/gmimeglue.h"

#include <cerrno>
#include <iconv.h>

namespace quillmend {

std::optional<int64_t> GMimeDateSeconds(const std::string& line)
{
    TGMime::Get();
    const TGDateTime date(g_mime_utils_header_decode_date(line.c_str()));
    if (!date)
        return std::nullopt;
    return g_date_time_to_unix(date.get());
}

bool GMimeConvert(std::string& out, const std::string& charset, std::string_view bytes)
{
    static constexpr std::string_view kReplacement = "\xef\xbf\xbd"; // U+FFFD in UTF-8
    // GMime's iconv keeps its cache of converters from g_mime_init() on.
    TGMime::Get();
    iconv_t cd = g_mime_iconv_open("UTF-8", charset.c_str());
    if (cd == reinterpret_cast<iconv_t>(-1))
        return false;
    auto* in = const_cast<char*>(bytes.data());
    size_t inLeft = bytes.size();
    char block[4096];
    while (inLeft > 0) {
        char* outAt = block;
        size_t outLeft = sizeof block;
        const size_t done = iconv(cd, &in, &inLeft, &outAt, &outLeft);
        const int error = errno;
        out.append(block, static_cast<size_t>(outAt - block));
        if (done != static_cast<size_t>(-1) || error == E2BIG)
            continue;
        out += kReplacement;
        if (error != EILSEQ)
            break; // a sequence cut short at the end
        ++in;
        --inLeft;
    }
    // Stateful charsets (ISO-2022-JP) may still owe the bytes that end their state.
    char* outAt = block;
    size_t outLeft = sizeof block;
    iconv(cd, nullptr, nullptr, &outAt, &outLeft);
    out.append(block, static_cast<size_t>(outAt - block));
    g_mime_iconv_close(cd);
    return true;
}

} // namespace quillmend
