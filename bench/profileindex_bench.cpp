// Indexes every mail file of a profile, one after another (each file by the single-file index)
// or all at once on the thread pool, keeping every index as a front end would, or lists them all
// in one index as the window's "All mail files" and the command line do (ListMailFiles), and
// prints wall time, counts and peak memory. Run once per mode in its own process: the peak is
// the process's.
//
//   bench_profileindex PROFILE seq|par|list [RUNS]
#include "benchutil.h"
#include "jobs/mailfileslist.h"
#include "jobs/profileindexjob.h"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <sys/resource.h>
#include <vector>

using namespace quillmend;

namespace {

// User and system processor seconds of the process so far, all threads.
double CpuSeconds()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

} // namespace

int main(int argc, char** argv)
{
    const std::string mode = argc >= 3 ? argv[2] : "";
    if (mode != "seq" && mode != "par" && mode != "list") {
        std::fprintf(stderr, "usage: %s PROFILE seq|par|list [RUNS]\n", argv[0]);
        return 2;
    }
    const bool parallel = mode == "par";
    const int runs = argc > 3 ? std::atoi(argv[3]) : 3;
    try {
        std::vector<std::string> files;
        for (const TProfileMailFile& file : ProfileMailFiles(argv[1]))
            files.push_back(file.Path);
        double best = 1e300;
        size_t messages = 0;
        const double cpuBefore = CpuSeconds();
        for (int r = 0; r < runs; ++r) {
            std::vector<TListedSource> kept(files.size());
            TFilesListed listed;
            messages = 0;
            const double s = WallSeconds([&] {
                if (mode == "list") {
                    listed = ListMailFiles(files);
                    messages = listed.Listed.Emails->size();
                } else if (parallel) {
                    IndexMailFiles(files, [&](TFileIndexed&& file) {
                        messages += file.Index.Listed.Emails->size();
                        kept[file.Position] = std::move(file.Index.Listed);
                    });
                } else {
                    for (size_t i = 0; i < files.size(); ++i) {
                        kept[i] = IndexMailFile(files[i]).Listed;
                        messages += kept[i].Emails->size();
                    }
                }
            });
            best = s < best ? s : best;
        }
        std::printf("%s: %.3f s  %zu files  %zu messages  cpu %.3f s a run  peak %.1f MiB\n",
            mode == "list" ? "one-list"
                : parallel ? "parallel"
                           : "one-by-one",
            best, files.size(), messages, (CpuSeconds() - cpuBefore) / runs, PeakRssMiB());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
