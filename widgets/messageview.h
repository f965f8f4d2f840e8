#pragma once

#include "mailbox/messageindex.h"
#include "platform/fileio.h"
#include "widgets/messageviewdialogs.h"

#include <QTextBrowser>
#include <QWidget>

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QStackedWidget;
class QTabWidget;
class QThread;
class QTreeWidget;

namespace quillmend {

class TMessageParts;

// Shows HTML as formatted text and nothing else: no address is fetched and no local file is
// read. Only the message's own parts (cid:) and data: addresses resolve, through Resolve;
// every other address gives nothing and is reported through RemoteBlocked. Links open only
// when clicked (anchorClicked), never by themselves.
class TMessageBrowser : public QTextBrowser {
    Q_OBJECT
public:
    explicit TMessageBrowser(QWidget* Parent = nullptr);
    // The bytes a cid: address names (without "cid:"), empty when the message has no such part.
    std::function<QByteArray(const QString& Cid)> Resolve;

    QVariant loadResource(int Type, const QUrl& Name) override;

signals:
    void RemoteBlocked(const QUrl& Url);
};

// The message view: a tab "Message" with the decoded header fields, the message's text and its
// attachments (each can be saved), and a tab "Source" with the whole message as it stands in
// the file, header block and body. Messages are parsed on a worker thread; the newest request wins, the window never
// waits.
class TMessageView : public QWidget {
    Q_OBJECT
public:
    explicit TMessageView(IMessageViewDialogs& Dialogs, QWidget* Parent = nullptr);
    ~TMessageView() override;

    // Shows Email of File (the file its index was read from). Returns at once: the message
    // tab fills when the worker has parsed the message, unless another message was asked for
    // meanwhile. A message whose separator line and header block no longer stand in File as
    // listed (ListedHeaderUnchanged) is not shown: the view says so instead (MailFileChangedText)
    // and MessageRefused tells the window; a read error of that check is said the same way.
    void ShowMessage(std::shared_ptr<const TReadOnlyFile> File, const TEmail& Email);
    // Shows Text instead of a message (why none can be shown), on both tabs.
    void ShowNotice(const QString& Text);
    // Shows nothing; a parse still running is dropped when it ends.
    void Clear();

    QTabWidget* Tabs() const { return FTabs; }
    // The parsed message on show; null while parsing or when nothing is shown.
    const TMessageParts* Parts() const { return FParts.get(); }

signals:
    // A parsed message is on show (its header fields, text and attachments).
    void MessageShown();
    // The message asked for, or the one on show when its source or attachments were asked for,
    // no longer stands in its file as listed: nothing of it was shown or written, and the view
    // says so instead of it. Told: a box has said so already.
    void MessageRefused(bool Told);

protected:
    void resizeEvent(QResizeEvent* Event) override;

private:
    class TWorker;
    void BuildMessageTab(QWidget* Tab);
    void ShowParts(uint64_t Request, std::shared_ptr<TMessageParts> Parts);
    void ShowText();
    void AppendPlain(uint64_t Request, QString Text, qsizetype From);
    void ShowAttachments();
    void FillSource();
    void SaveSelected();
    void SaveAll();
    void ResetMessageTab();
    // Asks of the splitter above no less height than the tab bar, the header lines and the note
    // whole at their width, a line of the text and a line of the attachments take.
    void KeepHeaderLinesWhole();
    // Whether the message on show still stands in its file as listed (Whole: to its end, for
    // writing it out); when not, says so instead of it and tells MessageRefused (a read error
    // of the check while writing is said in a box too).
    bool StillListed(bool Whole);

    IMessageViewDialogs& FDialogs;
    QTabWidget* FTabs = nullptr;
    QLabel* FHeaders = nullptr;
    QLabel* FNote = nullptr;
    QLabel* FRemoteNote = nullptr;
    QStackedWidget* FTextStack = nullptr;
    QPlainTextEdit* FPlain = nullptr;
    TMessageBrowser* FHtml = nullptr;
    QTreeWidget* FAttachmentList = nullptr;
    QPushButton* FSaveAs = nullptr;
    QPushButton* FSaveAll = nullptr;
    QPlainTextEdit* FSource = nullptr;

    QThread* FThread = nullptr;
    TWorker* FWorker = nullptr; // lives in FThread
    // The newest request; the worker skips older ones still queued.
    std::shared_ptr<std::atomic<uint64_t>> FLatest = std::make_shared<std::atomic<uint64_t>>(0);
    std::shared_ptr<const TReadOnlyFile> FFile;
    TEmail FEmail;
    bool FSourceFilled = false;
    std::shared_ptr<TMessageParts> FParts;
    QString FSaveFolder; // where the last save went, the dialogs' next start
};

} // namespace quillmend
