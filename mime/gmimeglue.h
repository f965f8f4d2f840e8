#pragma once

#include <gmime/gmime.h>

#include <memory>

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

using TGString = std::unique_ptr<char, TGFree>;
template <class T> using TGObject = std::unique_ptr<T, TGObjectUnref>;
using TGDateTime = std::unique_ptr<GDateTime, TGDateTimeUnref>;

} // namespace quillmend
