// Decodes generated header values the way the list shows them and prints microseconds per value,
// beside GMime's own call on the same values (g_mime_utils_header_decode_text, which the list used
// before it decoded encoded words itself), as ratios; then one 64 MiB 8-bit Subject shown and
// decoded whole; then the keyword search's worst case ("a" x 100, "b", "a" x 100 in 256 MiB of
// "a") beside glibc's memmem (Two-Way) on the same bytes.
//
//   bench_decode [COUNT] [RUNS] [KEYWORD_MIB]
//   (COUNT values of each kind, 97,000 by default: one 1 GiB file; KEYWORD_MIB 256)
#include "benchutil.h"
#include "mime/gmimeglue.h"
#include "mime/headerdecode.h"
#include "platform/foldsearch.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <random>
#include <string>
#include <vector>

using namespace quillmend;

namespace {

// Builds header values of several kinds, then dates, and times this program's decoder and GMime's
// on the same strings. One generator with a fixed seed feeds the kinds in table order and the
// dates after them, so a new kind or an extra draw changes the values that follow it. Values are
// built before the clock starts, and the timed calls feed their results into gSink. The huge
// Subject and the keyword search come last and are timed once each, whatever RUNS says.
const char* kWords[] = { "invoice", "meeting", "project", "hello", "thanks", "report", "schedule", "budget" };
const char* kDays[] = { "Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun" };
const char* kMonths[] = { "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec" };
const char* kZones[] = { "+0100", "-0500", "+0000", "GMT", "EST", "+0530 (IST)" };

// Make gets the shared generator and the value's index. Most kinds append the index, which keeps
// their values distinct; the From kind ignores it and draws one of 500 senders, so its values
// repeat.
struct TKind {
    const char* Name;
    std::function<std::string(std::mt19937&, int)> Make;
};

// Gives 0 to n - 1, so n must be positive. Callers pass the length of a word table as a plain
// number, which has to change together with the table.
int Pick(std::mt19937& rng, int n)
{
    return static_cast<int>(rng() % static_cast<uint32_t>(n));
}

std::string Sentence(std::mt19937& rng, int words)
{
    std::string s;
    for (int w = 0; w < words; ++w)
        s += std::string(w ? " " : "") + kWords[Pick(rng, 8)];
    return s;
}

// Each value starts with a space, like the text after a header's colon.
const TKind kKinds[] = {
    { "Subject, ASCII",
        [](std::mt19937& rng, int n) { return " " + Sentence(rng, 2 + Pick(rng, 6)) + " #" + std::to_string(n); } },
    { "Subject, UTF-8 Q word",
        [](std::mt19937& rng, int n) {
            // A Q-encoded word may not contain a space and writes it as an underscore, so just one
            // plain word goes inside and the other three follow the closing mark.
            return " =?UTF-8?Q?Gr=C3=BC=C3=9Fe_" + Sentence(rng, 1) + "?= " + Sentence(rng, 3) + " #"
                + std::to_string(n);
        } },
    { "Subject, 2 B words",
        [](std::mt19937&, int n) {
            // The line break and space fold the header between two encoded words. A decoder has to
            // drop that gap and switch charset from one word to the next.
            return " =?UTF-8?B?0J/RgNC40LLQtdGC?=\r\n =?KOI8-R?B?8NLJ18XU?= #" + std::to_string(n);
        } },
    { "Subject, raw 1252",
        [](std::mt19937& rng, int n) { return " M\xfcller \x93" + Sentence(rng, 3) + "\x94 #" + std::to_string(n); } },
    { "From, encoded name",
        [](std::mt19937& rng, int) {
            return " =?ISO-8859-1?Q?J=F6rg_Meyer?= <sender" + std::to_string(Pick(rng, 500)) + "@example.net>";
        } },
    { "Subject, 3 B words",
        [](std::mt19937&, int n) {
            return " =?utf-8?B?Tmd1eQ==?= =?utf-8?B?4buFbiBUaMOhaSBOZ+G7jWM=?= =?utf-8?B?RsO8emVzaQ==?= #"
                + std::to_string(n);
        } },
    { "Subject, ISO-2022-JP",
        [](std::mt19937&, int n) {
            return " =?ISO-2022-JP?B?GyRCRnxLXA==?=\r\n =?ISO-2022-JP?B?OGwkTiVGJS0lOSVIGyhC?= #" + std::to_string(n);
        } },
};

// The keyword search's worst case: every place is a candidate whose comparison fails late.
void KeywordWorstCase(size_t mib)
{
    const std::string body(mib << 20, 'a');
    // Compared from the left, 100 bytes match at a place before the b fails. The body holds no b,
    // so neither search can succeed.
    const std::string keyword = std::string(100, 'a') + "b" + std::string(100, 'a');
    const TCaseFoldSearcher searcher(keyword);
    size_t found = 0;
    // The searcher is built before the clock starts, while memmem's preparation of the keyword
    // falls within its own time.
    const double ours = WallSeconds([&] { found = searcher.Find(body); });
    const void* hit = nullptr;
    const double twoWay = WallSeconds([&] { hit = memmem(body.data(), body.size(), keyword.data(), keyword.size()); });
    std::printf("\nkeyword a x100 b a x100 in %zu MiB of a: %.3f s (%s), memmem %.3f s, ratio %.2fx\n", mib, ours,
        found == TCaseFoldSearcher::npos && !hit ? "not found, right" : "FOUND, WRONG", twoWay, ours / twoWay);
}

// Days stop at 28, so every month has them, and hours, minutes and seconds start at 10, so none
// needs a leading zero. The weekday is drawn on its own and need not fit the date.
std::string Date(std::mt19937& rng)
{
    return " " + std::string(kDays[Pick(rng, 7)]) + ", " + std::to_string(1 + Pick(rng, 28)) + " "
        + kMonths[Pick(rng, 12)] + " " + std::to_string(2005 + Pick(rng, 18)) + " " + std::to_string(10 + Pick(rng, 14))
        + ":" + std::to_string(10 + Pick(rng, 50)) + ":" + std::to_string(10 + Pick(rng, 50)) + " "
        + kZones[Pick(rng, 6)];
}

struct TTimes {
    double Ours = 1e300;
    double Bare = 1e300;
};

// Best of RUNS of each, in microseconds per value; the two take turns so that both see the same
// machine (caches, other load).
template <class F, class G> TTimes MicrosPerValue(const std::vector<std::string>& values, int runs, F&& ours, G&& bare)
{
    TTimes best;
    // Times one pass over all values and shares it out: 0.097 s for 97,000 values gives 1
    // microsecond each.
    const auto perValue = [&](auto&& decodeOne) {
        return WallSeconds([&] {
            for (const auto& v : values)
                decodeOne(v);
        }) * 1e6
            / static_cast<double>(values.size());
    };
    for (int r = 0; r < runs; ++r) {
        best.Bare = std::min(best.Bare, perValue(bare));
        best.Ours = std::min(best.Ours, perValue(ours));
    }
    return best;
}

// Being volatile, it must really be written each time, so the compiler cannot drop the decoding as
// unused.
volatile size_t gSink; // keeps the results alive

} // namespace

int main(int argc, char** argv)
{
    const int count = argc > 1 ? std::atoi(argv[1]) : 97000;
    const int runs = argc > 2 ? std::atoi(argv[2]) : 3;
    std::mt19937 rng(12);
    GMimeParserOptions* options = quillmend::TGMime::Get().ParserOptions();

    std::printf("%-22s %12s %14s %10s\n", "values", "us/value", "GMime us/value", "ratio");
    for (const auto& kind : kKinds) {
        std::vector<std::string> values;
        for (int n = 0; n < count; ++n)
            values.push_back(kind.Make(rng, n));
        const TTimes t = MicrosPerValue(
            values, runs, [](const std::string& v) { gSink = gSink + quillmend::DecodeHeaderText(v).size(); },
            [options](const std::string& v) {
                // GMime hands over a newly allocated string that the caller must free, hence the
                // owning wrapper.
                quillmend::TGString decoded(g_mime_utils_header_decode_text(options, v.c_str()));
                // Tests just the pointer; measuring the string's length would add work to GMime's
                // time.
                gSink = gSink + (decoded ? 1 : 0);
            });
        std::printf("%-22s %12.3f %14.3f %9.2fx\n", kind.Name, t.Ours, t.Bare, t.Ours / t.Bare);
    }

    std::vector<std::string> dates;
    for (int n = 0; n < count; ++n)
        dates.push_back(Date(rng));
    // A date that yields no value adds 0 here and is not reported: this measures speed, not
    // correctness.
    const TTimes t = MicrosPerValue(
        dates, runs,
        [](const std::string& v) { gSink = gSink + static_cast<size_t>(quillmend::ParseDateSeconds(v).value_or(0)); },
        [](const std::string& v) {
            quillmend::TGDateTime date(g_mime_utils_header_decode_date(v.c_str()));
            gSink = gSink + (date ? 1 : 0);
        });
    std::printf("%-22s %12.3f %14.3f %9.2fx\n", "Date", t.Ours, t.Bare, t.Ours / t.Bare);
    std::printf("%d values of each kind, best of %d runs\n", count, runs);

    // A run of the same non-ASCII byte is not valid UTF-8, and no encoded word names a charset for
    // it.
    const std::string huge = " " + std::string(size_t { 64 } << 20, '\xe9');
    size_t shownSize = 0, wholeSize = 0;
    const double shown = WallSeconds([&] { shownSize = quillmend::DecodeHeaderText(huge).size(); });
    const double whole = WallSeconds([&] { wholeSize = quillmend::DecodeWholeHeaderText(huge).size(); });
    std::printf("\n64 MiB 8-bit Subject: shown %.4f s (%zu bytes), decoded whole %.3f s (%zu bytes)\n", shown,
        shownSize, whole, wholeSize);

    KeywordWorstCase(argc > 3 ? static_cast<size_t>(std::atoi(argv[3])) : 256);
    return 0;
}
