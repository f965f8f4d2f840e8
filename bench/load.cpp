// The whole load as the user sees it: LoadMailFile on the (offscreen) main window, with the
// keyword filter off and on, beside the headless index time of the same file in the same run
// and `wc -l` over it as a yardstick. After the load: the first paint of a screen of rows (their
// header values decoded then), the list sorted by "Date", "Subject" and "Item Num", "Quick Select
// All", and the preview of a 100 MB body (from a mail file of one such message made for the
// run), each beside the time the load took to list the rows; and repaints of a list whose
// message has an 8 MiB Subject.
//
//   bench_load MAILFILE [KEYWORD]      measure an existing mail file
//   bench_load --selftest [MIB [KEYWORD]]   make a mail file of MIB MiB (default 64) in /tmp,
//                                           measure it and remove it

#include "bench/benchutil.h"
#include "bench/benchwindow.h"
#include "mailbox/emailparser.h"
#include "mainwindow/foundemailsmodel.h"
#include "mainwindow/mainwindow.h"
#include "widgets/messageview.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableView>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <unistd.h>

using namespace quillmend;

namespace {

// A keyword that stands in no message makes every body be searched to its end.
const QString kAbsentKeyword = QStringLiteral("zebra-not-in-any-message");

// A mail file of about mib MiB: messages of 0.5 to 20 KiB of words (about 100,000 per GiB),
// CR LF line ends.
std::string MakeMailFile(int mib)
{
    const std::string path = "/tmp/quillmend-bench-load-" + std::to_string(getpid()) + ".mbox";
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    static const char* const kWords[] = { "mail", "recover", "thunder", "bird", "folder", "message", "hello", "invoice",
        "meeting", "tomorrow", "regards", "attached", "quill" };
    std::mt19937 random(42);
    const int64_t target = int64_t { mib } << 20;
    int64_t written = 0;
    for (int n = 0; written < target; ++n) {
        std::string message = "From - Mon Jan 01 00:00:00 2007\r\n"
                              "Date: Mon, 1 Jan 2007 10:00:00 +0000\r\n"
                              "From: sender"
            + std::to_string(n % 97)
            + "@example.org\r\n"
              "To: user@example.org\r\n"
              "Subject: Message number "
            + std::to_string(n)
            + "\r\n"
              "X-Mozilla-Status: 0009\r\n"
              "\r\n";
        const size_t bodySize = 512 + random() % (20 * 1024);
        std::string line;
        while (message.size() < bodySize) {
            line += kWords[random() % std::size(kWords)];
            line += ' ';
            if (line.size() > 70) {
                message += line + "\r\n";
                line.clear();
            }
        }
        message += "\r\n";
        out.write(message.data(), static_cast<std::streamsize>(message.size()));
        written += static_cast<int64_t>(message.size());
    }
    return path;
}

// A mail file of one message whose body is BodyBytes of 76-character CR LF lines.
std::string MakeLargeBodyFile(int64_t BodyBytes)
{
    const std::string path = "/tmp/quillmend-bench-preview-" + std::to_string(getpid()) + ".mbox";
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << "From - Mon Jan 01 00:00:00 2007\r\n"
           "Date: Mon, 1 Jan 2007 10:00:00 +0000\r\n"
           "From: sender@example.org\r\n"
           "To: user@example.org\r\n"
           "Subject: One very large message\r\n"
           "\r\n";
    std::string block;
    for (int line = 0; line < 4096; ++line)
        block += std::string(76, static_cast<char>('A' + line % 26)) + "\r\n";
    for (int64_t written = 0; written < BodyBytes; written += static_cast<int64_t>(block.size()))
        out.write(block.data(), static_cast<std::streamsize>(block.size()));
    return path;
}

// A handler of the window, then the repaint it causes.
double HandlerSeconds(const std::function<void()>& handler)
{
    return WallSeconds([&] {
        handler();
        QCoreApplication::processEvents();
    });
}

// Sorting, checking and previewing on the list LoadMailFile has just filled.
struct TListCommandTimes {
    double FirstPaint = 0, SortDate = 0, SortSubject = 0, SortItemNum = 0, SelectAll = 0, Preview = 0;
    double LongSubjectFirstPaint = 0, LongSubjectRepaint = 0;
    int64_t PreviewBody = 0;
    int64_t PreviewChars = 0;
    size_t Rows = 0;
};

TListCommandTimes MeasureListCommands(TMainWindow& form)
{
    TListCommandTimes times;
    times.Rows = static_cast<size_t>(form.FoundEmails()->rowCount());
    // The load leaves the last rows in sight; the first rows were never painted, so their header
    // values are decoded now, as on the first paint after a load.
    auto* list = form.findChild<QTableView*>(QStringLiteral("lvFoundEmails"));
    list->verticalScrollBar()->setValue(0);
    times.FirstPaint = WallSeconds([&] { list->viewport()->repaint(); });
    times.SortDate = HandlerSeconds([&] { form.SortByColumn(TFoundEmailsModel::Date); });
    times.SortSubject = HandlerSeconds([&] { form.SortByColumn(TFoundEmailsModel::Subject); });
    times.SortItemNum = HandlerSeconds([&] { form.SortByColumn(TFoundEmailsModel::ItemNum); });
    times.SelectAll = HandlerSeconds([&] { form.CheckAll(); });
    return times;
}

// A list of a few messages, one with a Subject of 8 MiB of words: the first paint and the
// repaints after it, which must not grow with the value's length.
void MeasureLongSubject(IDialogs& dialogs, TListCommandTimes& times)
{
    const std::string path = "/tmp/quillmend-bench-subject-" + std::to_string(getpid()) + ".mbox";
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        std::string words;
        while (words.size() < (size_t { 8 } << 20))
            words += "subject ";
        for (int n = 0; n < 20; ++n)
            out << "From - Mon Jan 01 00:00:00 2007\r\n"
                   "Date: Mon, 1 Jan 2007 10:00:00 +0000\r\n"
                   "From: sender@example.org\r\n"
                   "To: user@example.org\r\n"
                   "Subject: "
                << (n == 0 ? words : "short") << "\r\n\r\nbody\r\n";
    }
    TMainWindow form(dialogs);
    ShowWindow(form);
    auto* list = form.findChild<QTableView*>(QStringLiteral("lvFoundEmails"));
    // Loaded without painting, so the first paint below is the first decode.
    form.setUpdatesEnabled(false);
    form.LoadMailFile(path);
    form.setUpdatesEnabled(true);
    list->scrollToTop();
    times.LongSubjectFirstPaint = WallSeconds([&] { list->viewport()->repaint(); });
    constexpr int kRepaints = 10;
    times.LongSubjectRepaint = WallSeconds([&] {
        for (int i = 0; i < kRepaints; ++i)
            list->viewport()->repaint();
    }) / kRepaints;
    std::remove(path.c_str());
}

// On a window of its own, so the keyword filter of the other runs does not hide the message.
void MeasurePreview(IDialogs& dialogs, TListCommandTimes& times)
{
    const int64_t bodyBytes = int64_t { 100 } * 1000 * 1000;
    const std::string path = MakeLargeBodyFile(bodyBytes);
    TMainWindow form(dialogs);
    ShowWindow(form);
    form.LoadMailFile(path);
    form.findChild<QTableView*>(QStringLiteral("lvFoundEmails"))->selectRow(0);
    times.PreviewBody = form.Emails().at(0).MessageEnd - form.Emails().at(0).BodyStart;
    // The raw body, as the "Source" tab shows it (the decoded text is measured by bench_messageview).
    form.MessageView()->Tabs()->setCurrentIndex(1);
    times.Preview = HandlerSeconds([&] { form.ShowCurrentMessage(); });
    times.PreviewChars = form.findChild<QPlainTextEdit*>(QStringLiteral("txtSource"))->document()->characterCount();
    std::remove(path.c_str());
}

int Measure(TApplication& app, const std::string& path, const QString& keyword)
{
    const double wc = WallSeconds([&] { std::system(("wc -l " + ShellQuote(path) + " > /dev/null").c_str()); });

    // The faster of two runs, so the first run's fresh heap pages are not counted against it.
    size_t messages = 0;
    double index = 0;
    for (int run = 0; run < 2; ++run) {
        const double seconds = WallSeconds([&] { messages = TEmailParser().ParseFile(path).size(); });
        index = run == 0 ? seconds : std::min(index, seconds);
    }
    const double indexPeak = PeakRssMiB();

    TBenchDialogs dialogs;
    app.SetDialogs(&dialogs);
    TMainWindow form(dialogs);
    ShowWindow(form);
    const double off = WallSeconds([&] { form.LoadMailFile(path); });
    const size_t rowsOff = static_cast<size_t>(form.FoundEmails()->rowCount());
    const double offPeak = PeakRssMiB();
    TListCommandTimes list = MeasureListCommands(form);

    form.findChild<QLineEdit*>(QStringLiteral("txtFilter"))->setText(keyword);
    const double on = WallSeconds([&] { form.ApplyFilter(); });
    const size_t rowsOn = static_cast<size_t>(form.FoundEmails()->rowCount());
    const double onPeak = PeakRssMiB();
    MeasurePreview(dialogs, list);
    const double previewPeak = PeakRssMiB();
    MeasureLongSubject(dialogs, list);
    app.SetDialogs(nullptr);
    if (dialogs.Failed)
        return 1;

    std::printf("file %s: %zu messages\n", path.c_str(), messages);
    std::printf("%-28s %8s %10s %14s\n", "run", "seconds", "x index", "peak RSS MiB");
    std::printf("%-28s %8.3f %10.2f %14s\n", "wc -l", wc, wc / index, "-");
    std::printf("%-28s %8.3f %10.2f %14.0f\n", "index (headless)", index, 1.0, indexPeak);
    std::printf(
        "%-28s %8.3f %10.2f %14.0f   %zu rows\n", "LoadMailFile, filter off", off, off / index, offPeak, rowsOff);
    std::printf("%-28s %8.3f %10.2f %14.0f   %zu rows, keyword \"%s\"\n", "LoadMailFile, filter on", on, on / index,
        onPeak, rowsOn, qPrintable(keyword));

    // The load lists the rows; the commands below work on that list.
    std::printf("\n%-28s %8s %10s\n", "after the load", "seconds", "x load");
    std::printf("%-28s %8.3f %10.2f   %zu rows\n", "LoadMailFile, filter off", off, 1.0, list.Rows);
    std::printf("%-28s %8.3f %10.3f   %.3f x index\n", "first paint of the top rows", list.FirstPaint,
        list.FirstPaint / off, list.FirstPaint / index);
    std::printf("%-28s %8.3f %10.3f\n", "sort by \"Date\"", list.SortDate, list.SortDate / off);
    std::printf("%-28s %8.3f %10.3f\n", "sort by \"Subject\"", list.SortSubject, list.SortSubject / off);
    std::printf("%-28s %8.3f %10.3f\n", "sort by \"Item Num\"", list.SortItemNum, list.SortItemNum / off);
    std::printf("%-28s %8.3f %10.3f\n", "Quick Select All", list.SelectAll, list.SelectAll / off);
    std::printf("%-28s %8.3f %10.3f   body of %lld bytes, %lld characters shown, peak RSS %.0f MiB\n", "preview",
        list.Preview, list.Preview / off, static_cast<long long>(list.PreviewBody),
        static_cast<long long>(list.PreviewChars), previewPeak);
    std::printf("\n%-28s %8s %10s\n", "8 MiB Subject", "seconds", "x index");
    std::printf("%-28s %8.4f %10.5f\n", "first paint", list.LongSubjectFirstPaint, list.LongSubjectFirstPaint / index);
    std::printf("%-28s %8.4f %10.5f   %.2f x the first paint of the 1 GiB list\n", "repaint", list.LongSubjectRepaint,
        list.LongSubjectRepaint / index, list.LongSubjectRepaint / list.FirstPaint);
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    TBenchApplication app(argc, argv);

    const QStringList args = TApplication::arguments();
    if (args.size() >= 2 && args[1] == "--selftest") {
        const int mib = args.size() >= 3 ? args[2].toInt() : 64;
        const std::string path = MakeMailFile(mib > 0 ? mib : 64);
        const int result = Measure(app, path, args.size() >= 4 ? args[3] : kAbsentKeyword);
        std::remove(path.c_str());
        return result;
    }
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: bench_load MAILFILE [KEYWORD] | bench_load --selftest [MIB]\n");
        return 2;
    }
    const QString keyword = args.size() >= 3 ? args[2] : kAbsentKeyword;
    return Measure(app, QFile::encodeName(args[1]).toStdString(), keyword);
}
