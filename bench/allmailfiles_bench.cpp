// The window's "All mail files": every mail file of a profile listed in one list on the
// (offscreen) main window (LoadMailFiles: indexed on every core, the list filling as each file
// is done), or, for comparison, each file listed on its own one after another (LoadMailFile,
// the list of the one before replaced), as a user who clicks through the folders does. Prints
// wall time, rows and peak memory; run once per mode in its own process: the peak is the
// process's.
//
//   bench_allmailfiles PROFILE all|each [RUNS]
#include "bench/benchutil.h"
#include "bench/benchwindow.h"
#include "jobs/profileindexjob.h"
#include "mainwindow/foundemailsmodel.h"
#include "mainwindow/mainwindow.h"

#include <cstdio>
#include <exception>
#include <string>
#include <vector>

using namespace quillmend;

int main(int argc, char* argv[])
{
    TBenchApplication app(argc, argv);
    const QStringList args = TApplication::arguments();
    if (args.size() < 3 || (args[2] != "all" && args[2] != "each")) {
        std::fprintf(stderr, "usage: bench_allmailfiles PROFILE all|each [RUNS]\n");
        return 2;
    }
    const bool all = args[2] == "all";
    const int runs = args.size() > 3 ? args[3].toInt() : 3;
    try {
        std::vector<std::string> files;
        for (const TProfileMailFile& file : ProfileMailFiles(QFile::encodeName(args[1]).toStdString()))
            files.push_back(file.Path);
        TBenchDialogs dialogs;
        TMainWindow form(dialogs);
        ShowWindow(form);
        double best = 1e300;
        size_t rows = 0;
        for (int r = 0; r < runs; ++r) {
            rows = 0;
            const double s = WallSeconds([&] {
                if (all) {
                    form.LoadMailFiles(files, QStringLiteral("All mail files"));
                    QCoreApplication::processEvents();
                    rows = static_cast<size_t>(form.FoundEmails()->rowCount());
                } else {
                    for (const std::string& file : files) {
                        form.LoadMailFile(file);
                        QCoreApplication::processEvents();
                        rows += static_cast<size_t>(form.FoundEmails()->rowCount());
                    }
                }
            });
            best = s < best ? s : best;
        }
        std::printf("%s: %.3f s  %zu files  %zu rows  peak %.1f MiB\n", all ? "all-in-one-list" : "each-file-listed",
            best, files.size(), rows, PeakRssMiB());
        return dialogs.Failed ? 1 : 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
}
