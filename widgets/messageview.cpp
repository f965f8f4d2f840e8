#include "widgets/messageview.h"

#include "jobs/attachmentjob.h"
#include "jobs/countedprogress.h"
#include "mailbox/emailrange.h"
#include "mailbox/linescanner.h"
#include "mailbox/messagecheck.h"
#include "mime/attachmentsave.h"
#include "mime/messageparts.h"
#include "widgets/previewtext.h"
#include "widgets/showndate.h"

#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QSplitter>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTextCursor>
#include <QTextDocument>
#include <QThread>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace quillmend {

namespace {

// Characters of plain text handed to the text box per turn of the event loop (about 20 ms).
constexpr qsizetype kPlainPiece = qsizetype { 256 } << 10;

// An inline image larger than this is not shown.
constexpr int64_t kMaxInlineResource = int64_t { 16 } << 20;

QString FromUtf8(const std::string& Text)
{
    return QString::fromUtf8(Text.data(), static_cast<qsizetype>(Text.size()));
}

QString NotShownLine(int64_t Bytes)
{
    return TMessageView::tr("[... %1 more bytes not shown]", nullptr, PluralCount(Bytes))
        .arg(QLocale().toString(static_cast<qlonglong>(Bytes)));
}

// One header field above the message's text; languages differ in what stands before the colon.
QString FieldLine(const QString& Name, const QString& Value)
{
    return TMessageView::tr("<b>%1:</b> %2<br>", "a header field's name and its value")
        .arg(Name, Value.toHtmlEscaped());
}

// The whole message as it stands in the file (the separator line is the mail file's, not the
// message's): the header block, up to kPreviewLimit bytes of it, then the body as the preview
// shows it (PreviewText: its own limit and notes).
QString SourceText(const TReadOnlyFile& File, const TEmail& Email)
{
    const TByteRange message = EmailMessage(Email);
    // The separator line is short; a few kilobytes always hold it. A message stored as a file of
    // its own has none: its first line is a header field.
    const std::string head = File.ReadRange(message.Start, std::min<int64_t>(message.Length, 4096));
    const size_t lineEnd = head.find('\n');
    const bool separator
        = lineEnd != std::string::npos && IsSeparatorLine(std::string_view(head).substr(0, lineEnd + 1));
    const int64_t start = message.Start + (separator ? static_cast<int64_t>(lineEnd) + 1 : 0);
    const int64_t end = Email.BodyStart > 0 ? Email.BodyStart : message.Start + message.Length;
    const int64_t length = std::max<int64_t>(end - start, 0);
    const std::string headers = File.ReadRange(start, std::min(length, kPreviewLimit));
    QString text = BreakLongLines(QString::fromLocal8Bit(headers.data(), static_cast<qsizetype>(headers.size())));
    if (length > kPreviewLimit)
        text += u'\n'
            + TMessageView::tr(
                "[... %1 more bytes of the header block not shown]", nullptr, PluralCount(length - kPreviewLimit))
                  .arg(QLocale().toString(static_cast<qlonglong>(length - kPreviewLimit)))
            + u'\n';
    text += PreviewText(File, Email);
    // The text box keeps no CR.
    text.remove(u'\r');
    return text;
}

} // namespace

// Parses messages on the view's thread, one request after another; a request no longer the
// newest when its turn comes is skipped.
class TMessageView::TWorker : public QObject {
public:
    void Parse(TMessageView* View, uint64_t Request, std::shared_ptr<std::atomic<uint64_t>> Latest,
        std::shared_ptr<const TReadOnlyFile> File, TEmail Email)
    {
        if (Latest->load() != Request)
            return;
        std::shared_ptr<TMessageParts> parts;
        try {
            const TByteRange range = EmailMessage(Email);
            parts = std::make_shared<TMessageParts>(*File, range.Start, range.Start + range.Length);
        } catch (const std::exception&) {
            // Only memory can run out here; the view then shows nothing for this message.
        }
        // The view outlives this call: its destructor waits for the thread to end.
        QMetaObject::invokeMethod(
            View, [View, Request, parts]() mutable { View->ShowParts(Request, std::move(parts)); },
            Qt::QueuedConnection);
    }
};

TMessageBrowser::TMessageBrowser(QWidget* Parent)
    : QTextBrowser(Parent)
{
    setOpenLinks(false);
    setOpenExternalLinks(false);
}

QVariant TMessageBrowser::loadResource(int Type, const QUrl& Name)
{
    Q_UNUSED(Type);
    const QString scheme = Name.scheme().toLower();
    if (scheme == u"cid")
        return Resolve ? QVariant(Resolve(Name.path())) : QVariant();
    if (scheme == u"data") {
        // data:[type][;base64],bytes
        const QByteArray whole = Name.toEncoded(QUrl::RemoveScheme);
        const qsizetype comma = whole.indexOf(',');
        if (comma < 0)
            return {};
        const QByteArray bytes = QByteArray::fromPercentEncoding(whole.mid(comma + 1));
        return whole.left(comma).endsWith(";base64") ? QByteArray::fromBase64(bytes) : bytes;
    }
    emit RemoteBlocked(Name);
    return {};
}

TMessageView::TMessageView(IMessageViewDialogs& Dialogs, QWidget* Parent)
    : QWidget(Parent)
    , FDialogs(Dialogs)
{
    FTabs = new QTabWidget(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(FTabs);

    auto* messageTab = new QWidget;
    BuildMessageTab(messageTab);
    FTabs->addTab(messageTab, tr("Message"));
    FSource = new QPlainTextEdit;
    FSource->setObjectName(QStringLiteral("txtSource"));
    FSource->setReadOnly(true);
    FTabs->addTab(FSource, tr("Source"));
    FTabs->setCurrentIndex(0);
    // The raw body is read only when its tab is shown: most messages are only ever read.
    connect(FTabs, &QTabWidget::currentChanged, this, [this] { FillSource(); });

    FThread = new QThread(this);
    FWorker = new TWorker;
    FWorker->moveToThread(FThread);
    FThread->start();
}

TMessageView::~TMessageView()
{
    FLatest->store(UINT64_MAX);
    FThread->quit();
    FThread->wait();
    delete FWorker;
}

void TMessageView::BuildMessageTab(QWidget* Tab)
{
    FHeaders = new QLabel;
    FHeaders->setObjectName(QStringLiteral("lblHeaders"));
    FHeaders->setTextFormat(Qt::RichText);
    FHeaders->setTextInteractionFlags(Qt::TextSelectableByMouse);
    FHeaders->setWordWrap(true);
    FNote = new QLabel;
    FNote->setObjectName(QStringLiteral("lblNote"));
    FNote->setTextFormat(Qt::PlainText);
    FNote->setWordWrap(true);
    FRemoteNote = new QLabel(tr("Remote content is not loaded."));
    FRemoteNote->setObjectName(QStringLiteral("lblRemoteNote"));

    FPlain = new QPlainTextEdit;
    FPlain->setObjectName(QStringLiteral("txtPlain"));
    FPlain->setReadOnly(true);
    FHtml = new TMessageBrowser;
    FHtml->setObjectName(QStringLiteral("txtHtml"));
    FHtml->Resolve = [this](const QString& cid) {
        QByteArray bytes;
        const int index = FParts ? FParts->FindContentId(cid.toStdString()) : -1;
        if (index < 0 || FParts->Attachments[static_cast<size_t>(index)].Size > kMaxInlineResource)
            return bytes;
        try {
            FParts->WriteAttachment(static_cast<size_t>(index),
                [&bytes](std::string_view block) { bytes.append(block.data(), static_cast<qsizetype>(block.size())); });
        } catch (const EReadError&) {
            bytes.clear(); // an image cut short by a read error is not shown
        }
        return bytes;
    };
    connect(FHtml, &TMessageBrowser::RemoteBlocked, FRemoteNote, [this] {
        FRemoteNote->show();
        KeepHeaderLinesWhole();
    });
    connect(FHtml, &QTextBrowser::anchorClicked, this, [this](const QUrl& url) {
        if (!url.scheme().startsWith(u"cid"))
            FDialogs.OpenUrl(url);
    });
    FTextStack = new QStackedWidget;
    FTextStack->addWidget(FPlain);
    FTextStack->addWidget(FHtml);
    // Short of height the text gives way first, down to a line (it scrolls): the header lines
    // above it stay whole.
    FTextStack->setMinimumHeight(FPlain->fontMetrics().lineSpacing() + 2 * FPlain->frameWidth()
        + static_cast<int>(2 * FPlain->document()->documentMargin()));

    FAttachmentList = new QTreeWidget;
    FAttachmentList->setObjectName(QStringLiteral("lvAttachments"));
    FAttachmentList->setHeaderLabels({ tr("Attachment"), tr("Type"), tr("Size") });
    FAttachmentList->setRootIsDecorated(false);
    FAttachmentList->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    // Short of room, one attachment in sight (the list scrolls).
    FAttachmentList->setMinimumHeight(FAttachmentList->header()->sizeHint().height()
        + std::max(FAttachmentList->fontMetrics().height(), FAttachmentList->iconSize().height()) + 8
        + 2 * FAttachmentList->frameWidth());
    FSaveAs = new QPushButton(tr("Save As..."));
    FSaveAs->setObjectName(QStringLiteral("btnSaveAs"));
    FSaveAll = new QPushButton(tr("Save All Attachments..."));
    FSaveAll->setObjectName(QStringLiteral("btnSaveAll"));
    connect(FSaveAs, &QPushButton::clicked, this, &TMessageView::SaveSelected);
    connect(FSaveAll, &QPushButton::clicked, this, &TMessageView::SaveAll);
    connect(FAttachmentList, &QTreeWidget::itemDoubleClicked, this, &TMessageView::SaveSelected);

    auto* attachments = new QWidget;
    auto* attachmentLayout = new QVBoxLayout(attachments);
    attachmentLayout->setContentsMargins(0, 0, 0, 0);
    attachmentLayout->addWidget(FAttachmentList);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(FSaveAs);
    buttons->addWidget(FSaveAll);
    attachmentLayout->addLayout(buttons);

    auto* split = new QSplitter(Qt::Vertical);
    split->addWidget(FTextStack);
    split->addWidget(attachments);
    split->setStretchFactor(0, 4);
    split->setStretchFactor(1, 1);
    // Short of room the text gives way: the attachments and their Save buttons stay in sight.
    split->setCollapsible(1, false);

    auto* layout = new QVBoxLayout(Tab);
    layout->setContentsMargins(4, 4, 4, 4); // narrow, for the header lines' sake in a small window
    layout->addWidget(FHeaders);
    layout->addWidget(FNote);
    layout->addWidget(FRemoteNote);
    layout->addWidget(split, 1);
    ResetMessageTab();
}

void TMessageView::resizeEvent(QResizeEvent* Event)
{
    QWidget::resizeEvent(Event);
    if (Event->size().width() != Event->oldSize().width())
        KeepHeaderLinesWhole(); // the lines wrap anew
}

void TMessageView::KeepHeaderLinesWhole()
{
    // Added up from the parts of the message tab as they are now (the layouts' own sums may not
    // have caught up yet): what lies around the tab's page, the page's margins, and each part
    // shown with the spacing between them; the labels at the height their lines take at their
    // width, the text and the attachments below them at their least.
    const QWidget* page = FHeaders->parentWidget();
    const QLayout* layout = page->layout();
    const QMargins margins = layout->contentsMargins();
    int least = FTabs->minimumSizeHint().height() - page->minimumSizeHint().height() + margins.top() + margins.bottom();
    int parts = 0;
    for (const QLabel* label : { FHeaders, FNote, FRemoteNote })
        if (label->isVisibleTo(this)) {
            least += label->hasHeightForWidth() && label->width() > 0 ? label->heightForWidth(label->width())
                                                                      : label->minimumSizeHint().height();
            ++parts;
        }
    least += FTextStack->minimumHeight();
    if (const QWidget* attachments = FAttachmentList->parentWidget(); attachments->isVisibleTo(this))
        least += static_cast<const QSplitter*>(attachments->parentWidget())->handleWidth()
            + attachments->minimumSizeHint().height();
    least += parts * layout->spacing();
    setMinimumHeight(least);
}

void TMessageView::ResetMessageTab()
{
    FHeaders->clear();
    FNote->hide();
    FRemoteNote->hide();
    FPlain->clear();
    FHtml->clear();
    FTextStack->setCurrentWidget(FPlain);
    FAttachmentList->clear();
    FAttachmentList->parentWidget()->hide();
}

void TMessageView::ShowMessage(std::shared_ptr<const TReadOnlyFile> File, const TEmail& Email)
{
    const uint64_t request = FLatest->fetch_add(1) + 1;
    FFile = File;
    FEmail = Email;
    FParts.reset();
    ResetMessageTab();
    FSource->clear();
    FSourceFilled = false;
    // Never another message's bytes under this one's row: the worker parses only a message
    // whose separator line and header block still stand where they were listed.
    if (!StillListed(false))
        return;
    FillSource();
    QMetaObject::invokeMethod(
        FWorker,
        [worker = FWorker, view = this, request, latest = FLatest, File = std::move(File), Email] {
            worker->Parse(view, request, latest, File, Email);
        },
        Qt::QueuedConnection);
}

bool TMessageView::StillListed(bool Whole)
{
    if (!FFile)
        return false;
    QString refused;
    bool changed = false;
    try {
        if (Whole)
            CheckListedMessage(*FFile, FEmail);
        else if (!ListedHeaderUnchanged(*FFile, FEmail))
            throw EMailFileChangedError(FFile->FileName());
        return true;
    } catch (const EMailFileChangedError& e) {
        refused = QString::fromLocal8Bit(e.what());
        changed = true;
    } catch (const EReadError& e) {
        refused = QString::fromLocal8Bit(e.what());
    }
    ShowNotice(refused);
    if (Whole && !changed)
        FDialogs.ShowMessage(this, tr("Save Attachment"), refused, true);
    if (changed)
        emit MessageRefused(false);
    return false;
}

void TMessageView::ShowNotice(const QString& Text)
{
    Clear();
    FNote->setText(Text);
    FNote->show();
    KeepHeaderLinesWhole();
    FSource->setPlainText(Text);
    FSourceFilled = true;
}

void TMessageView::Clear()
{
    FLatest->fetch_add(1);
    FFile.reset();
    FParts.reset();
    ResetMessageTab();
    FSource->clear();
    FSourceFilled = false;
}

void TMessageView::FillSource()
{
    if (FSourceFilled || !FFile || FTabs->currentWidget() != FSource)
        return;
    // The file may have changed since the message was shown.
    if (!StillListed(false))
        return;
    FSourceFilled = true;
    FSource->setPlainText(SourceText(*FFile, FEmail));
}

void TMessageView::ShowParts(uint64_t Request, std::shared_ptr<TMessageParts> Parts)
{
    if (Request != FLatest->load() || !Parts)
        return; // a newer message was asked for meanwhile
    FParts = std::move(Parts);
    QString headers;
    const auto field = [&headers](const QString& name, const std::string& value) {
        if (!value.empty())
            headers += FieldLine(name, FromUtf8(value));
    };
    field(tr("From"), FParts->From);
    field(tr("To"), FParts->To);
    field(tr("Cc"), FParts->Cc);
    // The date as the moment it names in the user's zone and locale; the header's own text
    // (with the sender's zone) in the tooltip.
    const QString date = ShownDate(FParts->Date);
    if (date.isEmpty())
        field(tr("Date"), FParts->Date);
    else
        headers += FieldLine(tr("Date"), date);
    field(tr("Subject"), FParts->Subject);
    // Each line ends in a break: the last one's would leave an empty line under the lines.
    if (headers.endsWith(u"<br>"))
        headers.chop(4);
    FHeaders->setText(headers);
    FHeaders->setToolTip(date.isEmpty() ? QString() : tr("Date: %1").arg(FromUtf8(FParts->Date)));
    FNote->setText(FromUtf8(FParts->Note));
    FNote->setVisible(!FParts->Note.empty());
    ShowAttachments();
    KeepHeaderLinesWhole();
    ShowText(); // says MessageShown once the text is in
}

void TMessageView::ShowText()
{
    QString text = FromUtf8(FParts->Text);
    if (FParts->Html) {
        FTextStack->setCurrentWidget(FHtml);
        FHtml->setHtml(text);
        if (FParts->TextNotShown > 0)
            FHtml->append(NotShownLine(FParts->TextNotShown).toHtmlEscaped());
        emit MessageShown();
        return;
    }
    FTextStack->setCurrentWidget(FPlain);
    text = BreakLongLines(text);
    if (FParts->TextNotShown > 0)
        text += (text.endsWith(u'\n') ? QString() : QStringLiteral("\n")) + NotShownLine(FParts->TextNotShown);
    FPlain->clear();
    AppendPlain(FLatest->load(), std::move(text), 0);
}

void TMessageView::AppendPlain(uint64_t Request, QString Text, qsizetype From)
{
    if (Request != FLatest->load())
        return; // another message was asked for meanwhile
    // The text box takes a few MiB of lines in a good part of a second: it gets them a piece
    // per turn of the event loop, so the window keeps answering.
    qsizetype to = std::min(Text.size(), From + kPlainPiece);
    if (to < Text.size() && Text[to].isLowSurrogate())
        --to;
    QTextCursor end(FPlain->document());
    end.movePosition(QTextCursor::End);
    end.insertText(QStringView(Text).mid(From, to - From).toString());
    if (From == 0)
        FPlain->moveCursor(QTextCursor::Start);
    if (to < Text.size()) {
        QTimer::singleShot(0, this,
            [this, Request, Text = std::move(Text), to]() mutable { AppendPlain(Request, std::move(Text), to); });
        return;
    }
    emit MessageShown();
}

void TMessageView::ShowAttachments()
{
    FAttachmentList->clear();
    for (const TAttachment& attachment : FParts->Attachments) {
        auto* item = new QTreeWidgetItem(FAttachmentList);
        item->setText(0, FromUtf8(attachment.FileName));
        item->setText(1, FromUtf8(attachment.MimeType));
        item->setText(2, QLocale().formattedDataSize(attachment.Size));
    }
    if (FAttachmentList->topLevelItemCount() > 0)
        FAttachmentList->setCurrentItem(FAttachmentList->topLevelItem(0));
    FAttachmentList->parentWidget()->setVisible(!FParts->Attachments.empty());
}

void TMessageView::SaveSelected()
{
    const int index = FAttachmentList->indexOfTopLevelItem(FAttachmentList->currentItem());
    if (!FParts || index < 0)
        return;
    const TAttachment& attachment = FParts->Attachments[static_cast<size_t>(index)];
    const QString start
        = QDir(FSaveFolder.isEmpty() ? QDir::homePath() : FSaveFolder).filePath(FromUtf8(attachment.FileName));
    const QString path = FDialogs.SaveFileName(this, tr("Save Attachment"), start);
    if (path.isEmpty())
        return;
    // The attachment's bytes are read from the mail file now: refused when the message no
    // longer stands there whole (the view then says so instead of the message).
    if (!StillListed(true))
        return;
    try {
        const std::string written
            = SaveAttachment(*FParts, static_cast<size_t>(index), QFile::encodeName(path).toStdString()).Path;
        FSaveFolder = QFileInfo(path).absolutePath();
        if (written != QFile::encodeName(path).toStdString())
            FDialogs.ShowMessage(this, tr("Save Attachment"),
                tr("A file of that name exists already; the attachment was saved as \"%1\".")
                    .arg(QFile::decodeName(written.c_str())),
                false);
    } catch (const std::runtime_error& e) {
        FDialogs.ShowMessage(this, tr("Save Attachment"), QString::fromLocal8Bit(e.what()), true);
    }
}

void TMessageView::SaveAll()
{
    if (!FParts || FParts->Attachments.empty())
        return;
    const QString folder = FDialogs.SelectFolder(
        this, tr("Save All Attachments"), FSaveFolder.isEmpty() ? QDir::homePath() : FSaveFolder);
    if (folder.isEmpty())
        return;
    FSaveFolder = folder;
    const std::string where = QFile::encodeName(folder).toStdString();
    bool changed = false;
    TBatchResult saved;
    {
        const std::unique_ptr<IProgress> window = FDialogs.NewProgress(tr("Saving Attachments"), QString());
        TCountedProgress progress(window.get(), "Saving to \"" + where + "\"", "attachments");
        saved = SaveAllAttachments(
            *FParts, where, {},
            [this, &changed] {
                try {
                    CheckListedMessage(*FFile, FEmail);
                } catch (const EMailFileChangedError&) {
                    changed = true;
                    throw;
                }
            },
            &progress);
    }
    // Always said: how many were saved where, the new names, the ones already there; the folder
    // is offered to open once it holds any of them.
    const TBatchReport report = RenderBatchResult(saved, TBatchJob::Attachments, where);
    const QString text = QString::fromLocal8Bit(report.Text().c_str());
    if (saved.Written + saved.AlreadyThere > 0) {
        if (FDialogs.ShowResult(this, tr("Save All Attachments"), text, report.Problem))
            FDialogs.OpenUrl(QUrl::fromLocalFile(folder));
    } else {
        FDialogs.ShowMessage(this, tr("Save All Attachments"), text, report.Problem);
    }
    if (changed) {
        ShowNotice(QString::fromLocal8Bit(MailFileChangedText));
        emit MessageRefused(report.Problem);
    }
}

} // namespace quillmend
