#include "mime/gmimeglue.h"

namespace quillmend {

const TGMime& TGMime::Get()
{
    // A function-local static is built exactly once, and other threads wait until it is.
    static const TGMime gmime;
    return gmime;
}

TGMime::TGMime()
{
    g_mime_init();
    FOptions.reset(g_mime_parser_options_new());
    g_mime_parser_options_set_rfc2047_compliance_mode(FOptions.get(), GMIME_RFC_COMPLIANCE_LOOSE);
    // Tried in order on 8-bit text outside encoded words (and in words of an unknown charset);
    // Windows-1252 reads every byte, so the text always decodes.
    const char* fallback[] = { "UTF-8", "windows-1252", nullptr };
    g_mime_parser_options_set_fallback_charsets(FOptions.get(), fallback);
}

} // namespace quillmend
