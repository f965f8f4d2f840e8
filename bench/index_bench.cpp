// Indexes a mail file headless and prints wall time, throughput and peak memory.
//
//   bench_index MAILFILE [RUNS]
#include "benchutil.h"
#include "mailbox/emailparser.h"
#include "platform/fileio.h"

#include <cstdio>
#include <cstdlib>
#include <exception>

using namespace quillmend;

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s MAILFILE [RUNS]\n", argv[0]);
        return 2;
    }
    const int runs = argc > 2 ? std::atoi(argv[2]) : 3;
    try {
        const double bytes = static_cast<double>(TReadOnlyFile(argv[1]).Size());
        const double baseline = CurrentRssMiB();
        double best = 1e300;
        size_t messages = 0;
        for (int r = 0; r < runs; ++r) {
            const double s = WallSeconds([&] { messages = TEmailParser().ParseFile(argv[1]).size(); });
            best = s < best ? s : best;
        }
        // Whole-process memory per message: the peak above what the process held before it read.
        const double peak = PeakRssMiB();
        std::printf("index: %.3f s  %.0f MB/s  %.0f messages/s  %zu messages  peak %.1f MiB  baseline %.1f MiB  "
                    "%.0f B/message\n",
            best, bytes / best / 1e6, static_cast<double>(messages) / best, messages, peak, baseline,
            messages > 0 ? (peak - baseline) * 1024.0 * 1024.0 / static_cast<double>(messages) : 0.0);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
