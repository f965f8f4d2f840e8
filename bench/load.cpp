// The whole load as the user sees it: LoadMailFile on the (offscreen) main window, with the
// keyword filter off and on, beside the headless index time of the same file in the same run
// and `wc -l` over it as a yardstick.
//
//   bench_load MAILFILE [KEYWORD]      measure an existing mail file
//   bench_load --selftest [MIB [KEYWORD]]   make a mail file of MIB MiB (default 64) in /tmp,
//                                           measure it and remove it

#include "mailbox/thunderbird.h"
#include "mainwindow/application.h"
#include "mainwindow/foundemailsmodel.h"
#include "mainwindow/frmMainWindow.h"
#include "platform/ansi.h"

#include <QLineEdit>
#include <QTest>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <sys/resource.h>
#include <unistd.h>

namespace {

// A keyword that stands in no message makes every body be searched to its end.
const QString kAbsentKeyword = QStringLiteral("zebra-not-in-any-message");

// Reports instead of asking: nobody sits at the keyboard.
class TBenchDialogs : public IDialogs {
public:
    QString GetOpenFileName(QWidget*, const TOpenFileDialog&) override { return {}; }
    void ShowError(QWidget*, const QString& Caption, const QString& Text) override
    {
        std::fprintf(stderr, "%s: %s\n", qPrintable(Caption), qPrintable(Text));
        Failed = true;
    }
    void ShowInformation(QWidget*, const QString&, const QString&) override {}
    void OpenUrl(const QUrl&) override {}
    std::string SelectFolder(const QString&, const std::string&, bool) override { return {}; }
    bool Failed = false;
};

double Seconds(const std::function<void()>& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double PeakMiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0; // ru_maxrss is in KiB on Linux
}

std::string ShellQuote(const std::string& text)
{
    std::string quoted = "'";
    for (char c : text)
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

// A mail file of about mib MiB: messages of 0.5 to 20 KiB of words (about 100,000 per GiB),
// CR LF line ends.
std::string MakeMailFile(int mib)
{
    const std::string path = "/tmp/quillmend-bench-load-" + std::to_string(getpid()) + ".mbox";
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    static const char* const kWords[] = {"mail", "recover", "thunder", "bird", "folder", "message", "hello",
                                         "invoice", "meeting", "tomorrow", "regards", "attached", "quill"};
    std::mt19937 random(42);
    const int64_t target = int64_t{mib} << 20;
    int64_t written = 0;
    for (int n = 0; written < target; ++n) {
        std::string message = "From - Mon Jan 01 00:00:00 2007\r\n"
                              "Date: Mon, 1 Jan 2007 10:00:00 +0000\r\n"
                              "From: sender" + std::to_string(n % 97) + "@example.org\r\n"
                              "To: user@example.org\r\n"
                              "Subject: Message number " + std::to_string(n) + "\r\n"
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

int Measure(TApplication& app, const std::string& path, const QString& keyword)
{
    const double wc = Seconds([&] { std::system(("wc -l " + ShellQuote(path) + " > /dev/null").c_str()); });

    // The faster of two runs, so the first run's fresh heap pages are not counted against it.
    size_t messages = 0;
    double index = 0;
    for (int run = 0; run < 2; ++run) {
        const double seconds = Seconds([&] { messages = TThunderbirdfile().LoadEmails(path).size(); });
        index = run == 0 ? seconds : std::min(index, seconds);
    }
    const double indexPeak = PeakMiB();

    TBenchDialogs dialogs;
    app.SetDialogs(&dialogs);
    TfrmMain form(dialogs);
    form.show();
    (void)QTest::qWaitForWindowExposed(&form);
    const double off = Seconds([&] { form.LoadMailFile(path); });
    const size_t rowsOff = form.FoundEmails()->Rows().size();
    const double offPeak = PeakMiB();

    form.findChild<QLineEdit*>(QStringLiteral("txtFilter"))->setText(keyword);
    const double on = Seconds([&] { form.btnApplyFilterClick(); });
    const size_t rowsOn = form.FoundEmails()->Rows().size();
    const double onPeak = PeakMiB();
    app.SetDialogs(nullptr);
    if (dialogs.Failed)
        return 1;

    std::printf("file %s: %zu messages\n", path.c_str(), messages);
    std::printf("%-28s %8s %10s %14s\n", "run", "seconds", "x index", "peak RSS MiB");
    std::printf("%-28s %8.3f %10.2f %14s\n", "wc -l", wc, wc / index, "-");
    std::printf("%-28s %8.3f %10.2f %14.0f\n", "index (headless)", index, 1.0, indexPeak);
    std::printf("%-28s %8.3f %10.2f %14.0f   %zu rows\n", "LoadMailFile, filter off", off, off / index, offPeak, rowsOff);
    std::printf("%-28s %8.3f %10.2f %14.0f   %zu rows, keyword \"%s\"\n", "LoadMailFile, filter on", on, on / index,
                onPeak, rowsOn, qPrintable(keyword));
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    TApplication app(argc, argv);
    TApplication::setApplicationName(QStringLiteral("Quillmend"));
    InitAnsiUpperTable();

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
