// Carves a disk image headless, as `quillmend carve` does (at most 65,536 rows in memory), and
// prints wall time, throughput, rows and peak memory.
//
//   bench_carve IMAGE [RUNS]
#include "benchutil.h"
#include "mailbox/carver.h"
#include "platform/fileio.h"

#include <cstdio>
#include <cstdlib>
#include <exception>

using namespace quillmend;

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s IMAGE [RUNS]\n", argv[0]);
        return 2;
    }
    const int runs = argc > 2 ? std::atoi(argv[2]) : 3;
    try {
        const double bytes = static_cast<double>(TReadOnlyFile(argv[1], TDiskOrImage {}).Size());
        double best = 1e300;
        size_t rows = 0;
        long copies = 0;
        long damaged = 0;
        for (int r = 0; r < runs; ++r) {
            const double s = WallSeconds([&] {
                // As the command line carves: a bounded list in memory, the rest spilled.
                TCarver carver;
                carver.SetRowsInMemory(size_t { 1 } << 16);
                const TCarveResults found = carver.Carve(argv[1]);
                rows = found.Rows();
                copies = 0;
                damaged = 0;
                for (size_t row = 0; row < rows; ++row) {
                    const TCarveInfo info = found.InfoOf(row);
                    copies += info.Copies;
                    damaged += info.DamagedEnd ? 1 : 0;
                }
            });
            best = s < best ? s : best;
        }
        std::printf("carve: %.3f s  %.0f MB/s  %zu rows  %ld copies  %ld damaged  peak %.1f MiB\n", best,
            bytes / best / 1e6, rows, copies, damaged, PeakRssMiB());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
