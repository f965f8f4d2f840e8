// The whole window process's memory per message listed: a mail file listed in the (offscreen)
// main window, then its instant-search texts made, then the list sorted by Subject, From and
// Subject again. Each step prints the process's resident memory and its peak above the
// baseline (the window shown, nothing listed), divided by the messages, and the sort's time.
// With --scan, the window's disk scan of a disk image (bench_genimage) instead of the load: the
// rows it found, its time and the memory per row, then sorts by Subject and by Where found.
//
//   bench_windowmemory MAILFILE
//   bench_windowmemory --scan IMAGE

#include "bench/benchutil.h"
#include "bench/benchwindow.h"
#include "mainwindow/foundemailsmodel.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/searchedrows.h"

#include <QCoreApplication>
#include <QTableView>

#include <cstdio>
#include <string>

using namespace quillmend;

namespace {

struct TStep {
    double Baseline = 0;
    size_t Messages = 0;
    void Print(const char* what, double seconds = -1) const
    {
        const double perMiB = 1024.0 * 1024.0 / static_cast<double>(Messages > 0 ? Messages : 1);
        std::printf("%-36s resident %6.1f MiB %5.0f B/message   peak %6.1f MiB %5.0f B/message", what,
            CurrentRssMiB() - Baseline, (CurrentRssMiB() - Baseline) * perMiB, PeakRssMiB() - Baseline,
            (PeakRssMiB() - Baseline) * perMiB);
        if (seconds >= 0)
            std::printf("   %.3f s", seconds);
        std::printf("\n");
    }
};

} // namespace

int main(int argc, char* argv[])
{
    TBenchApplication app(argc, argv);
    const QStringList args = TApplication::arguments();
    const bool scan = args.size() > 2 && args[1] == QStringLiteral("--scan");
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: bench_windowmemory MAILFILE | --scan IMAGE\n");
        return 2;
    }
    const std::string path = args[scan ? 2 : 1].toStdString();
    TBenchDialogs dialogs;
    app.SetDialogs(&dialogs);
    TMainWindow form(dialogs);
    ShowWindow(form);
    QCoreApplication::processEvents();
    TStep step;
    step.Baseline = CurrentRssMiB();

    if (scan) {
        const double seconds = WallSeconds([&] { form.ScanDiskOrImage(path); });
        step.Messages = form.Listed().Count();
        std::printf("image %s: %zu rows found, baseline %.1f MiB (the window shown, nothing listed)\n", path.c_str(),
            step.Messages, step.Baseline);
        step.Print("scanned and listed", seconds);
        auto* shown
            = qobject_cast<TSearchedRows*>(form.findChild<QTableView*>(QStringLiteral("lvFoundEmails"))->model());
        if (shown)
            std::printf("  (instant-search texts made during the scan: %.0f B/row)\n",
                static_cast<double>(shown->TextBytes()) / static_cast<double>(step.Messages));
        // Sorts read every row, those past the bound in memory from the scan's temporary file.
        for (const int column : { TFoundEmailsModel::Subject, TFoundEmailsModel::WhereFound })
            step.Print(column == TFoundEmailsModel::Subject ? "+ sorted by Subject" : "+ sorted by Where found",
                WallSeconds([&] {
                    form.SortByColumn(column);
                    QCoreApplication::processEvents();
                }));
        app.SetDialogs(nullptr);
        return dialogs.Failed ? 1 : 0;
    }
    const double load = WallSeconds([&] { form.LoadMailFile(path); });
    step.Messages = form.Emails().size();
    std::printf("file %s: %zu messages, baseline %.1f MiB (the window shown, nothing listed)\n", path.c_str(),
        step.Messages, step.Baseline);
    step.Print("listed (index, rows)", load);
    std::printf("  (the index itself: %.0f B/message)\n",
        static_cast<double>(form.Emails().MemoryBytes()) / static_cast<double>(step.Messages));

    auto* list = form.findChild<QTableView*>(QStringLiteral("lvFoundEmails"));
    auto* rows = qobject_cast<TSearchedRows*>(list->model());
    const double texts = WallSeconds([&] {
        while (rows && !rows->TextsReady())
            QCoreApplication::processEvents();
    });
    step.Print("+ instant-search texts", texts);
    if (rows)
        std::printf("  (the texts themselves: %.0f B/message)\n",
            static_cast<double>(rows->TextBytes()) / static_cast<double>(step.Messages));

    const auto sort = [&](int column) {
        return WallSeconds([&] {
            form.SortByColumn(column);
            QCoreApplication::processEvents();
        });
    };
    step.Print("+ sorted by Subject", sort(TFoundEmailsModel::Subject));
    step.Print("+ sorted by From", sort(TFoundEmailsModel::From));
    step.Print("+ sorted by Subject again", sort(TFoundEmailsModel::Subject));
    app.SetDialogs(nullptr);
    return dialogs.Failed ? 1 : 0;
}
