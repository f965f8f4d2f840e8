#pragma once

#include <gmime/gmime.h>
#include <iconv.h>

#include <memory>
#include <string>

namespace quillmend {

// GMime, initialised once for the whole program. The first call of Get() runs g_mime_init();
// it is safe to call from any thread (the message view parses on a worker thread). GMime stays
// initialised until the process ends.
class TGMime {
public:
    static const TGMime& Get();

    // Options for reading mail as found on disk: lenient about RFC 2047, and 8-bit header text
    // that is not valid UTF-8 is read as Windows-1252 (what mail programs send when they
    // declare nothing). Read-only after start, so threads may share them.
    GMimeParserOptions* ParserOptions() const { return FOptions.get(); }

private:
    TGMime();

    struct TOptionsFree {
        void operator()(GMimeParserOptions* options) const { g_mime_parser_options_free(options); }
    };
    std::unique_ptr<GMimeParserOptions, TOptionsFree> FOptions;
};

// Owners for what glib and GMime hand back.
struct TGFree {
    void operator()(void* p) const { g_free(p); }
};
struct TGObjectUnref {
    void operator()(void* object) const { g_object_unref(object); }
};
struct TGDateTimeUnref {
    void operator()(GDateTime* date) const { g_date_time_unref(date); }
};

// A converter from one charset to UTF-8, lent by the process's cache: each charset's converter is
// opened once (iconv opens a charset by loading its module, and unloads it again when its last
// converter closes, which cost a load and an unload per header value and per body), given back
// in its initial shift state when this ends and kept until the process ends. A thread that asks
// while the converter is lent gets one more of the same charset, kept too, so the cache holds at
// most as many of a charset as threads converted it at once. Names are those GMime opens
// (g_mime_iconv_open: iconv's own and the aliases mail uses); a charset iconv does not know is
// remembered as such. Any thread; each converter is used by one thread at a time.
class TUtf8Converter {
public:
    explicit TUtf8Converter(const char* Charset);
    ~TUtf8Converter();
    TUtf8Converter(const TUtf8Converter&) = delete;
    TUtf8Converter& operator=(const TUtf8Converter&) = delete;

    // False when iconv does not know the charset.
    bool Known() const { return FHandle != kNone; }
    iconv_t Handle() const { return FHandle; }

    // How many converters the cache opened so far, for tests.
    static size_t Opened();

private:
    static inline const iconv_t kNone = reinterpret_cast<iconv_t>(-1);
    std::string FName; // the charset's iconv name: the cache's key
    iconv_t FHandle = kNone;
};

using TGString = std::unique_ptr<char, TGFree>;
template <class T> using TGObject = std::unique_ptr<T, TGObjectUnref>;
using TGDateTime = std::unique_ptr<GDateTime, TGDateTimeUnref>;

} // namespace quillmend
