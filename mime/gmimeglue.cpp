#include "mime/gmimeglue.h"

#include <cerrno>
#include <mutex>
#include <new>
#include <unordered_map>
#include <vector>

namespace quillmend {

namespace {

// The converters not lent at the moment, by the charset's iconv name; a name with none left
// and none lent is one iconv does not know when it is in FUnknown.
class TConverterCache {
public:
    static TConverterCache& Get()
    {
        // Never destroyed: a worker thread may still give a converter back while the process
        // ends.
        static TConverterCache* cache = new TConverterCache;
        return *cache;
    }

    // A converter for Name, opened as GMime opens Charset; (iconv_t) -1 when iconv does not
    // know it.
    iconv_t Lend(const std::string& Name, const char* Charset)
    {
        {
            const std::lock_guard lock(FMutex);
            const auto free = FFree.find(Name);
            if (free != FFree.end()) {
                if (free->second.Unknown)
                    return reinterpret_cast<iconv_t>(-1);
                if (!free->second.Handles.empty()) {
                    const iconv_t handle = free->second.Handles.back();
                    free->second.Handles.pop_back();
                    return handle;
                }
            }
        }
        // Opened outside the lock: the first open of a charset loads its module.
        const iconv_t handle = g_mime_iconv_open("UTF-8", Charset);
        const int error = errno;
        const std::lock_guard lock(FMutex);
        if (handle != reinterpret_cast<iconv_t>(-1)) {
            ++FOpened;
        } else if (error == EINVAL && FFree.size() < kMaxNames) {
            // EINVAL: iconv has no such conversion (not a lack of memory or handles, which may pass).
            // Each unknown label costs a slot: a file full of made-up labels stays bounded.
            FFree[Name].Unknown = true;
        }
        return handle;
    }

    void GiveBack(const std::string& Name, iconv_t Handle)
    {
        // Back to the initial shift state, as a fresh converter starts.
        iconv(Handle, nullptr, nullptr, nullptr, nullptr);
        try {
            const std::lock_guard lock(FMutex);
            FFree[Name].Handles.push_back(Handle);
        } catch (const std::bad_alloc&) {
            iconv_close(Handle); // not kept: the next one is opened again
        }
    }

    size_t Opened()
    {
        const std::lock_guard lock(FMutex);
        return FOpened;
    }

private:
    static constexpr size_t kMaxNames = 4096;
    struct TCharset {
        std::vector<iconv_t> Handles;
        bool Unknown = false;
    };
    std::mutex FMutex;
    std::unordered_map<std::string, TCharset> FFree;
    size_t FOpened = 0;
};

} // namespace

TUtf8Converter::TUtf8Converter(const char* Charset)
{
    TGMime::Get();
    // g_mime_iconv_open reads "x-unknown" as the locale's charset, then maps the label to the name
    // iconv knows: labels that map to one name share its converters.
    const char* from = g_ascii_strcasecmp(Charset, "x-unknown") == 0 ? g_mime_locale_charset() : Charset;
    FName = g_mime_charset_iconv_name(from);
    FHandle = TConverterCache::Get().Lend(FName, Charset);
}

TUtf8Converter::~TUtf8Converter()
{
    if (Known())
        TConverterCache::Get().GiveBack(FName, FHandle);
}

size_t TUtf8Converter::Opened()
{
    return TConverterCache::Get().Opened();
}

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
