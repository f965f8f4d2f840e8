/*
 * Turns a path the user chose or dropped into the mail file to open, and indexes an open mail file
 * behind a progress window. Ask and DroppedFile give a path in the file system's bytes, and
 * MailFile brings such a path to one form. While indexing, TReadingProgress stands between
 * IndexMailFile and the progress window: it forwards the calls and writes a label of its own.
 */
#include "mainwindow/openaction.h"

#include "mailbox/carver.h"

#include <QCoreApplication>
#include <QFile>
#include <QLocale>
#include <QMimeData>
#include <QUrl>
#include <chrono>
#include <filesystem>
#include <optional>

namespace quillmend {

TOpenAction::TOpenAction(IDialogs& Dialogs, QWidget* Window)
    : FDialogs(Dialogs)
    , FWindow(Window)
{
}

std::string TOpenAction::Ask() const
{
    const TOpenFileDialog dialog { QCoreApplication::translate("quillmend::TOpenAction", "Open MSF File"),
        QCoreApplication::translate(
            "quillmend::TOpenAction", "Thunderbird Mail File (*)", "a file type; keep \"(*)\" as it stands"),
        QStringLiteral("/") };
    return QFile::encodeName(FDialogs.GetOpenFileName(FWindow, dialog)).toStdString();
}

std::string TOpenAction::MailFile(const std::string& Chosen)
{
    // The path is tidied as text alone, without a look at the disk: "/mail/./old/../Inbox" becomes
    // "/mail/Inbox", and a symbolic link stays as named. The loop below stops at one character, so
    // that "/" itself survives.
    std::string path = std::filesystem::path(Chosen).lexically_normal().string();
    // A folder chosen or dropped may end in '/': its node and name are those of the folder.
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    return MailFileFor(path);
}

std::string TOpenAction::DroppedFile(const QMimeData* Data)
{
    if (!Data || !Data->hasUrls())
        return {};
    for (const QUrl& url : Data->urls())
        if (url.isLocalFile())
            return QFile::encodeName(url.toLocalFile()).toStdString();
    return {};
}

namespace {

// The index's progress in its window, its label saying which mail file is read, how far it is
// and the time left at the speed so far: Reading "Inbox" (1.2 GB): 45%, about 12 s left.
class TReadingProgress : public IProgress {
public:
    TReadingProgress(IProgress* Window, const TReadOnlyFile& File)
        : FWindow(Window)
        , FName(
              QFile::decodeName(QByteArray::fromStdString(std::filesystem::path(File.FileName()).filename().string())))
        , FSize(QLocale().formattedDataSize(File.Size()))
    {
    }
    void Open(const std::string& Label, int64_t Total) override
    {
        // Total and start time are set before Show(0), which reads both; the label it writes
        // replaces the one passed in.
        FTotal = Total;
        FStarted = std::chrono::steady_clock::now();
        FWindow->Open(Label, Total);
        Show(0);
    }
    void Step(int64_t Done) override
    {
        FWindow->Step(Done);
        if (!FCancelled)
            Show(Done);
    }
    void Label(const std::string& Text) override { FWindow->Label(Text); }
    // Once true it stays true, and the window is not asked again. Step reads the flag set here, so
    // the label stops changing only after someone has asked.
    bool Cancelled() override { return FCancelled = FCancelled || FWindow->Cancelled(); }
    void Close() noexcept override { FWindow->Close(); }
    void ProcessMessages() override { FWindow->ProcessMessages(); }

private:
    void Show(int64_t Done)
    {
        // Whole percents, rounded down: 999 of 1000 gives 99. A total of zero gives 0 instead of a
        // division by zero.
        const int percent = FTotal > 0 ? static_cast<int>(Done * 100 / FTotal) : 0;
        const std::optional<std::chrono::seconds> left
            = TCarver::TimeLeft(std::chrono::steady_clock::now() - FStarted, Done, FTotal);
        QString text;
        // Without an estimate the time is left out. From 60 s on it is told in minutes, rounded
        // up: 61 s gives (61 + 59) / 60 = 2 min, while 59 s stays in seconds.
        if (!left)
            text = QCoreApplication::translate("quillmend::TOpenAction", "Reading \"%1\" (%2): %3%")
                       .arg(FName, FSize)
                       .arg(percent);
        else if (left->count() >= 60)
            text = QCoreApplication::translate("quillmend::TOpenAction", "Reading \"%1\" (%2): %3%, about %4 min left")
                       .arg(FName, FSize)
                       .arg(percent)
                       .arg((left->count() + 59) / 60);
        else
            text = QCoreApplication::translate("quillmend::TOpenAction", "Reading \"%1\" (%2): %3%, about %4 s left")
                       .arg(FName, FSize)
                       .arg(percent)
                       .arg(left->count());
        FWindow->Label(text.toStdString());
    }

    IProgress* FWindow;
    QString FName;
    QString FSize;
    int64_t FTotal = 0;
    bool FCancelled = false; // the window says so itself from then on
    std::chrono::steady_clock::time_point FStarted;
};

} // namespace

TIndexResult TOpenAction::Index(const TReadOnlyFile& File) const
{
    const std::unique_ptr<IProgress> window = FDialogs.NewProgress(QString(), QString(), true);
    if (!window)
        return IndexMailFile(File, nullptr);
    // Declared after window, so it is destroyed first: it keeps a bare pointer to that object.
    TReadingProgress progress(window.get(), File);
    return IndexMailFile(File, &progress);
}

} // namespace quillmend
