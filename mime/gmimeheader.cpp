/*
 * Turns date lines into epoch seconds through GMime, and charset bytes into UTF-8 through a
 * converter borrowed from the process's cache for one call.
 */
#include "mime/gmimeheader.h"

#include "mime/gmimeglue.h"

#include <cerrno>

namespace quillmend {

std::optional<int64_t> GMimeDateSeconds(const std::string& line)
{
    // Called for its side effect: GMime must be initialised before the decoder below runs.
    TGMime::Get();
    const TGDateTime date(g_mime_utils_header_decode_date(line.c_str()));
    if (!date)
        return std::nullopt;
    return g_date_time_to_unix(date.get());
}

bool GMimeConvert(std::string& out, const std::string& charset, std::string_view bytes)
{
    static constexpr std::string_view kReplacement = "\xef\xbf\xbd"; // U+FFFD in UTF-8
    const TUtf8Converter converter(charset.c_str());
    if (!converter.Known())
        return false;
    iconv_t cd = converter.Handle();
    auto* in = const_cast<char*>(bytes.data());
    size_t inLeft = bytes.size();
    char block[4096];
    while (inLeft > 0) {
        char* outAt = block;
        size_t outLeft = sizeof block;
        const size_t done = iconv(cd, &in, &inLeft, &outAt, &outLeft);
        // Saved at once, since the append may allocate and change errno.
        const int error = errno;
        out.append(block, static_cast<size_t>(outAt - block));
        // E2BIG only means the block is full; iconv has advanced in and inLeft, so the next round
        // resumes there.
        if (done != static_cast<size_t>(-1) || error == E2BIG)
            continue;
        out += kReplacement;
        if (error != EILSEQ)
            break; // a sequence cut short at the end
        // Skipping one byte guarantees progress: two bytes invalid in turn give two U+FFFD.
        ++in;
        --inLeft;
    }
    // Stateful charsets (ISO-2022-JP) may still owe the bytes that end their state.
    char* outAt = block;
    size_t outLeft = sizeof block;
    iconv(cd, nullptr, nullptr, &outAt, &outLeft);
    out.append(block, static_cast<size_t>(outAt - block));
    return true;
}

} // namespace quillmend
