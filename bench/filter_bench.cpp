// The keyword filter over a mail file, headless: the single-byte search of before, the search
// by Unicode case folding that replaces it, and the search in decoded text, each over every
// message of the same file in the same run, with an ASCII and a non-ASCII keyword absent from
// the file (so every body is searched to its end). Each run is the faster of two.
//
//   bench_filter MAILFILE [raw]      raw: the raw searches only

#include "bench/benchutil.h"
#include "mailbox/bodysearch.h"
#include "mailbox/emailparser.h"
#include "mailbox/emailrange.h"
#include "mime/messageparts.h"

#include <algorithm>
#include <clocale>
#include <cstdio>
#include <functional>
#include <string_view>

using namespace quillmend;

namespace {

double Fastest(const std::function<size_t()>& run, size_t& hits)
{
    double best = 0;
    for (int i = 0; i < 2; ++i) {
        const double seconds = WallSeconds([&] { hits = run(); });
        best = i == 0 ? seconds : std::min(best, seconds);
    }
    return best;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: bench_filter MAILFILE\n");
        return 2;
    }
    std::setlocale(LC_ALL, "");
    InitLocaleUpperTable();
    const TReadOnlyFile file(argv[1]);
    const TEmailArray emails = TEmailParser().ParseFile(file);
    std::printf("file %s: %zu messages\n", argv[1], emails.size());
    std::printf("%-44s %8s %10s %8s\n", "run", "seconds", "x before", "matches");

    for (const char* keyword : { "zebra-not-in-any-message", "zebra-MÜLLER-σοφία" }) {
        size_t hits = 0;
        const double before = Fastest(
            [&] {
                const TCaseInsensitiveSearcher searcher(keyword);
                return static_cast<size_t>(std::count_if(
                    emails.begin(), emails.end(), [&](const TEmail& e) { return BodyContains(file, e, searcher); }));
            },
            hits);
        std::printf("%-44s %8.3f %10.2f %8zu   \"%s\"\n", "raw, single-byte (before)", before, 1.0, hits, keyword);
        const double folding = Fastest(
            [&] {
                const TCaseFoldSearcher searcher(keyword);
                return static_cast<size_t>(std::count_if(
                    emails.begin(), emails.end(), [&](const TEmail& e) { return BodyContains(file, e, searcher); }));
            },
            hits);
        std::printf("%-44s %8.3f %10.2f %8zu\n", "raw, Unicode case folding", folding, folding / before, hits);
        if (argc >= 3 && std::string_view(argv[2]) == "raw")
            continue;
        const double decoded = Fastest(
            [&] {
                const TCaseFoldSearcher searcher(keyword);
                return static_cast<size_t>(std::count_if(emails.begin(), emails.end(), [&](const TEmail& e) {
                    const TByteRange range = EmailMessage(e);
                    return DecodedMessageContains(file, range.Start, range.Start + range.Length, searcher);
                }));
            },
            hits);
        std::printf("%-44s %8.3f %10.2f %8zu   %.2f x the folding raw search\n", "decoded text", decoded,
            decoded / before, hits, decoded / folding);
    }
    return 0;
}
