// The message view of a 100 MB message (a one-message mail file made for the run in /tmp):
// the time until its text is shown and the longest stall of the event loop meanwhile (a 10 ms
// timer records how late it fires), beside the raw preview of the same body as the window
// shows it (PreviewText into a text box), in the same run.
//
//   bench_messageview [plain|html|base64]

#include "bench/benchutil.h"
#include "bench/benchwindow.h"
#include "mailbox/emailparser.h"
#include "widgets/messageview.h"
#include "widgets/previewtext.h"

#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTimer>

#include <cstdio>
#include <fstream>
#include <unistd.h>

using namespace quillmend;

namespace {

class TNoDialogs : public IMessageViewDialogs {
public:
    QString SaveFileName(QWidget*, const QString&, const QString&) override { return {}; }
    QString SelectFolder(QWidget*, const QString&, const QString&) override { return {}; }
    void ShowMessage(QWidget*, const QString&, const QString&, bool) override { }
    void OpenUrl(const QUrl&) override { }
};

// One message of about 100 MB: 76-character CR LF lines, plain text, HTML paragraphs, or
// base64 of plain text.
std::string MakeMessage(const std::string& kind)
{
    const std::string path = "/tmp/quillmend-bench-view-" + std::to_string(getpid()) + ".mbox";
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << "From - Mon Jan 01 00:00:00 2007\r\nFrom: sender@example.org\r\nTo: user@example.org\r\n"
           "Subject: One very large message\r\nMIME-Version: 1.0\r\n";
    if (kind == "html")
        out << "Content-Type: text/html; charset=utf-8\r\n\r\n";
    else if (kind == "base64")
        out << "Content-Type: text/plain; charset=utf-8\r\nContent-Transfer-Encoding: base64\r\n\r\n";
    else
        out << "Content-Type: text/plain; charset=utf-8\r\n\r\n";
    std::string block;
    for (int line = 0; line < 4096; ++line) {
        if (kind == "html")
            block += "<p>" + std::string(69, static_cast<char>('a' + line % 26)) + "</p>\r\n";
        else if (kind == "base64")
            block += "SGVsbG8gd29ybGQsIHRoaXMgaXMgYSBsaW5lIG9mIHBsYWluIHRleHQgaW4gYmFzZTY0LiBIZWxs\r\n";
        else
            block += std::string(74, static_cast<char>('A' + line % 26)) + "\r\n";
    }
    for (int64_t written = 0; written < int64_t { 100 } * 1000 * 1000; written += static_cast<int64_t>(block.size()))
        out.write(block.data(), static_cast<std::streamsize>(block.size()));
    return path;
}

// Runs work, then the event loop until done(); returns seconds and the longest stall seen by a
// 10 ms timer (how much later than due it fired).
struct TStall {
    double Seconds = 0;
    double LongestStall = 0;
};
template <class F, class D> TStall Measure(F work, D done)
{
    TStall result;
    QElapsedTimer clock, since;
    QTimer tick;
    tick.setInterval(10);
    tick.setTimerType(Qt::PreciseTimer);
    QObject::connect(&tick, &QTimer::timeout, [&] {
        result.LongestStall = std::max(result.LongestStall, since.nsecsElapsed() / 1e9 - 0.010);
        since.restart();
    });
    clock.start();
    since.start();
    tick.start();
    work();
    // The stall of work itself (run on this thread) counts too.
    result.LongestStall = std::max(result.LongestStall, since.nsecsElapsed() / 1e9 - 0.010);
    while (!done())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    QCoreApplication::processEvents(); // the repaint
    result.Seconds = clock.nsecsElapsed() / 1e9;
    return result;
}

} // namespace

int main(int argc, char* argv[])
{
    TBenchApplication app(argc, argv);
    const std::string kind = argc >= 2 ? argv[1] : "plain";
    const std::string path = MakeMessage(kind);
    auto file = std::make_shared<const TReadOnlyFile>(path);
    const TEmail email = TEmailParser().ParseFile(*file).at(0);

    QPlainTextEdit preview;
    preview.resize(900, 600);
    ShowWindow(preview);
    const TStall raw = Measure([&] { preview.setPlainText(PreviewText(*file, email)); }, [] { return true; });

    TNoDialogs dialogs;
    TMessageView view(dialogs);
    view.resize(900, 600);
    ShowWindow(view);
    bool shown = false;
    QObject::connect(&view, &TMessageView::MessageShown, [&] { shown = true; });
    const TStall decoded = Measure([&] { view.ShowMessage(file, email); }, [&] { return shown; });
    const double peak = PeakRssMiB();
    std::remove(path.c_str());

    std::printf(
        "message of %lld bytes (%s)\n", static_cast<long long>(email.MessageEnd - email.MessageStart), kind.c_str());
    std::printf("%-34s %10s %12s %18s\n", "run", "seconds", "x preview", "longest stall s");
    std::printf("%-34s %10.3f %12.2f %18.3f\n", "raw preview (today)", raw.Seconds, 1.0, raw.LongestStall);
    std::printf("%-34s %10.3f %12.2f %18.3f\n", "message view, text shown", decoded.Seconds,
        decoded.Seconds / raw.Seconds, decoded.LongestStall);
    std::printf("peak RSS %.0f MiB\n", peak);
    return 0;
}
