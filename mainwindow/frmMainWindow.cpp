#include "mainwindow/frmMainWindow.h"

#include "discovery/msffiles.h"
#include "mailbox/bodysearch.h"
#include "mailbox/emailrange.h"
#include "mailbox/messageexport.h"
#include "mailbox/thunderbird.h"
#include "mainwindow/application.h"
#include "mainwindow/foundemailsmodel.h"
#include "mainwindow/windowdisabler.h"
#include "platform/ansi.h"
#include "platform/fileio.h"
#include "platform/safewrite.h"
#include "ui_frmMainWindow.h"
#include "widgets/parsewaitfrm.h"
#include "widgets/waitfrm.h"

#include <QCollator>
#include <QFile>
#include <QHeaderView>
#include <QLayout>
#include <QScreen>
#include <QTreeWidget>
#include <algorithm>
#include <optional>

// The artwork is built into the window library; a static library must register it by hand, and
// from outside any namespace.
static void InitArtwork() { Q_INIT_RESOURCE(quillmend); }

namespace quillmend {

namespace {

constexpr int kClientWidth = 792;
constexpr int kClientHeight = 552;
constexpr int kColumnWidths[TFoundEmailsModel::ColumnCount] = {65, 150, 200, 200, 500};
// The node's mail file, byte for byte (the text shown is only its decoded form).
constexpr int kPathRole = Qt::UserRole;

} // namespace

TfrmMain::TfrmMain(IDialogs& Dialogs, QWidget* Parent)
    : QMainWindow(Parent), ui(std::make_unique<Ui::TfrmMain>()), FDialogs(Dialogs),
      dlgOpenDbx{QStringLiteral("Open MSF File"), QStringLiteral("Thunderbird Mail File (*)"), QStringLiteral("/")}
{
    InitArtwork();
    for (size_t i = 0; i < ilIcons.size(); ++i)
        ilIcons[i] = QIcon(QStringLiteral(":/icons/il%1.svg").arg(i));
    ui->setupUi(this);
    SetUpWindow();
    SetUpTree();
    SetUpList();
    ConnectHandlers();
    FormCreate();
}

TfrmMain::~TfrmMain() = default;

void TfrmMain::SetUpWindow()
{
    // Fixed single border with the system menu only: no minimise, no maximise, no resizing.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    // The layout is measured for a dialog font of 8 points.
    QFont dialogFont = font();
    dialogFont.setPointSize(8);
    setFont(dialogFont);
    ui->centralwidget->setFixedSize(kClientWidth, kClientHeight);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    adjustSize();
    if (const QScreen* desktop = screen()) {
        QRect frame = frameGeometry();
        frame.moveCenter(desktop->availableGeometry().center());
        move(frame.topLeft());
    }
}

void TfrmMain::SetUpTree()
{
    // Long paths scroll sideways rather than being cut short.
    ui->tvFiles->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    ui->tvFiles->header()->setStretchLastSection(false);
}

void TfrmMain::SetUpList()
{
    // A hundred thousand rows must list in well under a second: the list is a view over a model
    // that holds one small record per row and decodes texts only for the rows on screen, with
    // rows of one fixed height so the view never measures them.
    FFoundEmails = new TFoundEmailsModel(ilIcons[imgOpenEnvelope], this);
    FFoundEmails->Reset(FEmails);
    QTableView* list = ui->lvFoundEmails;
    list->setModel(FFoundEmails);
    list->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    list->verticalHeader()->setDefaultSectionSize(list->fontMetrics().height() + 4);
    list->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    list->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    list->horizontalHeader()->setSectionsClickable(true);
    for (int column = 0; column < TFoundEmailsModel::ColumnCount; ++column)
        list->setColumnWidth(column, kColumnWidths[column]);
}

template <class TSender, class TSignal>
void TfrmMain::Wire(TSender* Sender, TSignal Signal, void (TfrmMain::*Handler)())
{
    connect(Sender, Signal, this, [this, Handler] { RunHandler([this, Handler] { (this->*Handler)(); }); });
}

void TfrmMain::ConnectHandlers()
{
    Wire(ui->Exit1, &QAction::triggered, &TfrmMain::Exit1Click);
    Wire(ui->mnuHelp, &QAction::triggered, &TfrmMain::mnuHelpClick);
    Wire(ui->sbAutoScan, &QToolButton::clicked, &TfrmMain::sbAutoScanClick);
    Wire(ui->sbOpenDbx, &QToolButton::clicked, &TfrmMain::sbOpenDbxClick);
    Wire(ui->sbSelectAll, &QToolButton::clicked, &TfrmMain::sbSelectAllClick);
    Wire(ui->sbDeselectAll, &QToolButton::clicked, &TfrmMain::sbDeselectAllClick);
    Wire(ui->sbSaveEmail, &QToolButton::clicked, &TfrmMain::sbSaveEmailClick);
    Wire(ui->btnApplyFilter, &QPushButton::clicked, &TfrmMain::btnApplyFilterClick);
    Wire(ui->btnClearFilter, &QPushButton::clicked, &TfrmMain::btnClearFilterClick);
    Wire(ui->tvFiles, &QTreeWidget::clicked, &TfrmMain::tvFilesClick);
    Wire(ui->lvFoundEmails, &QTableView::clicked, &TfrmMain::lvFoundEmailsClick);
    connect(ui->lvFoundEmails->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int column) { RunHandler([this, column] { lvFoundEmailsColumnClick(column); }); });
}

void TfrmMain::FormCreate()
{
    FAutoScanRoot = AddRootNode(QStringLiteral("Auto Scan Mail Files"));
    FAddedRoot = AddRootNode(QStringLiteral("Added Mail Files"));
}

QTreeWidgetItem* TfrmMain::AddRootNode(const QString& Text)
{
    auto* node = new QTreeWidgetItem(ui->tvFiles, QStringList{Text});
    node->setIcon(0, ilIcons[imgFolder]);
    return node;
}

QTreeWidgetItem* TfrmMain::AddFileNode(QTreeWidgetItem* Root, const std::string& Path)
{
    const QByteArray bytes(Path.data(), static_cast<qsizetype>(Path.size()));
    auto* node = new QTreeWidgetItem(Root, QStringList{QFile::decodeName(bytes)});
    node->setData(0, kPathRole, bytes);
    node->setIcon(0, ilIcons[imgClosedEnvelope]);
    return node;
}

std::string TfrmMain::NodePath(const QTreeWidgetItem* Node)
{
    if (!Node || !Node->parent())
        return {};
    return Node->data(0, kPathRole).toByteArray().toStdString();
}

void TfrmMain::Exit1Click() { close(); }

void TfrmMain::mnuHelpClick() { FDialogs.OpenUrl(QUrl(QString::fromLatin1(kHelpUrl))); }

void TfrmMain::sbOpenDbxClick()
{
    const QString chosen = FDialogs.GetOpenFileName(this, dlgOpenDbx);
    if (chosen.isEmpty())
        return;
    const QByteArray path = QFile::encodeName(chosen);
    QTreeWidgetItem* node = AddFileNode(FAddedRoot, path.toStdString());
    ui->tvFiles->expandRecursively(ui->tvFiles->indexFromItem(FAddedRoot));
    ui->tvFiles->setFocus();
    ui->tvFiles->setCurrentItem(node);
    LoadMailFile(path.toStdString());
}

void TfrmMain::tvFilesClick()
{
    QTreeWidgetItem* node = ui->tvFiles->currentItem();
    if (!node || !node->isSelected() || !node->parent())
        return;
    LoadMailFile(NodePath(node));
}

void TfrmMain::LoadMailFile(const std::string& Path)
{
    if (Path.empty())
        return;
    TWindowDisabler disabled(this);
    // One handle for the scan and the bodies: the index is of the very file the bodies come from.
    const TReadOnlyFile bodies(Path);
    auto emails = std::make_shared<const TEmailArray>(ScanMailFile(bodies));
    std::optional<TCaseInsensitiveSearcher> keyword;
    if (FFilterOn)
        keyword.emplace(FilterKeyword());
    // Only now, with the file indexed and open, do the file and its index become current,
    // together: preview and export read FEmails' offsets from FCurrentFile.
    FFoundEmails->Reset(emails);
    FEmails = std::move(emails);
    FCurrentFile = Path;
    FCurrentFileId = bodies.Identity();
    ListEmails(keyword ? &bodies : nullptr, keyword ? &*keyword : nullptr);
}

void TfrmMain::CheckCurrentFile(const TReadOnlyFile& File) const
{
    // The index's offsets mean nothing in another file: a mail file compacted since it was listed
    // must not give another message's bytes as this one's.
    if (File.Identity() != FCurrentFileId)
        throw EFileReplacedError(FCurrentFile);
}

TEmailArray TfrmMain::ScanMailFile(const TReadOnlyFile& File)
{
    TParseWaitProgress progress;
    return TThunderbirdfile().LoadEmails(File, &progress);
}

void TfrmMain::ListEmails(const TReadOnlyFile* Bodies, const TCaseInsensitiveSearcher* Keyword)
{
    // With the filter off the bodies are not needed, so they are not read: reading them would
    // only double the disk traffic of a load.
    TPumpThrottle throttle(&FPump);
    const TEmailArray& emails = *FEmails;
    for (size_t i = 0; i < emails.size(); ++i) {
        if (throttle.Due()) {
            ShowPendingRows();
            throttle.Pump();
        }
        if (!Keyword || BodyContains(*Bodies, emails[i], *Keyword, &throttle))
            AddEmailRow(i);
    }
    ShowPendingRows();
}

void TfrmMain::AddEmailRow(size_t Index) { FFoundEmails->Append(static_cast<int>(Index)); }

void TfrmMain::ShowPendingRows()
{
    // Rows come in file order, so the newest is the last: keep it in sight.
    if (FFoundEmails->Flush())
        ui->lvFoundEmails->scrollToBottom();
}

std::string TfrmMain::FilterKeyword() const { return ui->txtFilter->text().toLocal8Bit().toStdString(); }

void TfrmMain::btnApplyFilterClick()
{
    if (ui->txtFilter->text().isEmpty())
        return;
    FFilterOn = true;
    ui->btnApplyFilter->setEnabled(false);
    ui->btnClearFilter->setEnabled(true);
    // Locked before the load, so the keyword cannot change while the filter is applied even when
    // this load fails.
    ui->txtFilter->setEnabled(false);
    LoadMailFile(FCurrentFile);
}

void TfrmMain::btnClearFilterClick()
{
    FFilterOn = false;
    ui->btnApplyFilter->setEnabled(true);
    ui->btnClearFilter->setEnabled(false);
    ui->txtFilter->setEnabled(true);
    LoadMailFile(FCurrentFile);
}

void TfrmMain::SetMailFileSearch(TMailFileSearch Search) { FMailFileSearch = std::move(Search); }

std::vector<std::string> TfrmMain::SearchFixedDrives(IMessagePump* Pump) { return TMsfFiles(Pump).GetMailFiles(); }

void TfrmMain::sbAutoScanClick()
{
    qDeleteAll(FAutoScanRoot->takeChildren());
    // The main window is disabled before the busy window shows and enabled only once it is gone,
    // also when the search fails.
    TWindowDisabler disabled(this);
    TfrmWait wait;
    wait.show();
    const std::vector<std::string> found = FMailFileSearch(&FPump);
    for (const std::string& path : found)
        AddFileNode(FAutoScanRoot, path);
    if (!found.empty())
        ui->tvFiles->expandRecursively(ui->tvFiles->indexFromItem(FAutoScanRoot));
    wait.close();
}

void TfrmMain::sbSelectAllClick() { FFoundEmails->SetAllChecked(true); }

void TfrmMain::sbDeselectAllClick() { FFoundEmails->SetAllChecked(false); }

void TfrmMain::lvFoundEmailsClick()
{
    // Runs once the click is handled, so a click that only toggled a check box shows the
    // selected row's body all the same.
    const QModelIndexList selected = ui->lvFoundEmails->selectionModel()->selectedRows();
    if (selected.isEmpty())
        return;
    ui->txtmsgbody->clear();
    const int num = selected.first().data(TFoundEmailsModel::MessageNumberRole).toInt();
    ui->txtmsgbody->setPlainText(PreviewText(FEmails->at(static_cast<size_t>(num))));
}

QString TfrmMain::PreviewText(const TEmail& Email) const
{
    // The body range starts with the CR LF of the empty line after the header block, so the
    // preview starts with an empty line. Only the first kPreviewLimit bytes are read: a text
    // box holding hundreds of megabytes would freeze the window.
    const TReadOnlyFile file(FCurrentFile);
    CheckCurrentFile(file);
    const TByteRange body = EmailBody(Email);
    const int64_t wanted = std::min(body.Length, kPreviewLimit);
    const std::string shown = file.ReadRange(body.Start, wanted);
    QString text = BreakLongLines(TFoundEmailsModel::Decode(shown));
    const auto lastLine = [&text](const QString& line) {
        if (!text.endsWith(u'\n'))
            text += u'\n';
        text += line;
    };
    if (static_cast<int64_t>(shown.size()) < wanted)
        lastLine(QStringLiteral("[... the mail file has become shorter since it was listed: only %1 of the %2 bytes "
                                "of this body are still there]")
                     .arg(QLocale().toString(static_cast<qlonglong>(shown.size())),
                          QLocale().toString(static_cast<qlonglong>(body.Length))));
    else if (body.Length > kPreviewLimit)
        lastLine(QStringLiteral("[... %1 more bytes not shown; the export writes the whole message]")
                     .arg(QLocale().toString(static_cast<qlonglong>(body.Length - kPreviewLimit))));
    return text;
}

QString TfrmMain::BreakLongLines(const QString& Text)
{
    // The text box lays out a whole line at every repaint: one line of megabytes (a body that
    // is one long run of bytes without CR LF) would take it seconds each time.
    const auto lineEnd = [](QChar c) { return c == u'\n' || c == u'\r'; };
    qsizetype run = 0;
    const bool anyTooLong = std::any_of(Text.begin(), Text.end(), [&](QChar c) {
        run = lineEnd(c) ? 0 : run + 1;
        return run > kPreviewLineLimit;
    });
    if (!anyTooLong)
        return Text;
    QString broken;
    broken.reserve(Text.size() + Text.size() / kPreviewLineLimit + 1);
    run = 0;
    for (const QChar c : Text) {
        if (lineEnd(c)) {
            run = 0;
        } else if (run >= kPreviewLineLimit && !c.isLowSurrogate()) {
            broken += u'\n';
            run = 0;
        }
        broken += c;
        run += lineEnd(c) ? 0 : 1;
    }
    return broken;
}

void TfrmMain::lvFoundEmailsColumnClick(int Column)
{
    FSortState.Click(Column);
    SortRows(Column);
}

int TfrmMain::CompareRows(const TSortRow& Row1, const TSortRow& Row2, int Column, bool Ascending)
{
    int result = 0;
    if (Column == TFoundEmailsModel::ItemNum)
        result = (Row1.Num > Row2.Num) - (Row1.Num < Row2.Num);
    else
        result = Row1.Text->compare(*Row2.Text);
    return Ascending ? result : -result;
}

void TfrmMain::SortRows(int Column)
{
    if (Column < 0 || Column >= TFoundEmailsModel::ColumnCount)
        return;
    // Comparing collation keys is a byte comparison; making them is the costly part, so each
    // row's key is made once per sort rather than once per comparison.
    const std::vector<QCollatorSortKey> texts =
        Column == TFoundEmailsModel::ItemNum ? std::vector<QCollatorSortKey>() : TextSortKeys(Column);
    const int count = FFoundEmails->rowCount();
    std::vector<TSortRow> sorted;
    sorted.reserve(static_cast<size_t>(count));
    for (int row = 0; row < count; ++row) {
        const int num = FFoundEmails->index(row, Column).data(TFoundEmailsModel::MessageNumberRole).toInt();
        sorted.push_back({ num, texts.empty() ? nullptr : &texts[static_cast<size_t>(row)], row });
    }
    // Stable, so rows that compare equal keep their order.
    const bool ascending = FSortState.Ascending;
    std::stable_sort(sorted.begin(), sorted.end(),
        [Column, ascending](const TSortRow& a, const TSortRow& b) { return CompareRows(a, b, Column, ascending) < 0; });
    std::vector<int> order;
    order.reserve(sorted.size());
    for (const TSortRow& row : sorted)
        order.push_back(row.Row);
    FFoundEmails->Reorder(order);
}

std::vector<QCollatorSortKey> TfrmMain::TextSortKeys(int Column) const
{
    QCollator collator; // the user's locale
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    // In the C locale the collator's keys are the text's bare UTF-8 bytes, letter case and all,
    // so the case is folded first.
    const bool foldCase = collator.locale().language() == QLocale::C;
    std::vector<QCollatorSortKey> keys;
    const int count = FFoundEmails->rowCount();
    keys.reserve(static_cast<size_t>(count));
    for (int row = 0; row < count; ++row) {
        const QString text = FFoundEmails->index(row, Column).data().toString();
        keys.push_back(collator.sortKey(foldCase ? text.toCaseFolded() : text));
    }
    return keys;
}
// Export of the checked messages: one file RecoveredEmail<number>.eml per message, each put in
// place whole (see TAtomicFileWriter), then all of them flushed to disk at once (TFolderFlush)
// before the closing box. Only a box that says the export worked means every file is on disk;
// a failed flush is reported like a failed message.

namespace {

// How many failed files the closing error box names; the rest it only counts.
constexpr size_t kFailuresNamed = 5;

QString LocalText(const std::string& Bytes)
{
    return QString::fromLocal8Bit(Bytes.data(), static_cast<qsizetype>(Bytes.size()));
}

QString FlushFailureText(const std::string& Folder, const std::string& Reason)
{
    return QStringLiteral("The exported files in \"%1\" may not be safely on disk: flushing them to disk failed. %2")
        .arg(LocalText(Folder), LocalText(Reason));
}

} // namespace

void TfrmMain::SetFileSystemSync(TFolderFlush::TSyncFileSystem Sync) { FFileSystemSync = std::move(Sync); }

void TfrmMain::sbSaveEmailClick()
{
    const std::string folder =
        FDialogs.SelectFolder(QStringLiteral("Select Where To Save Recovered Emails"), std::string(), true);
    if (folder.empty())
        return;
    if (!ProbeFolderWritable(folder)) {
        FDialogs.ShowError(this, QStringLiteral("Error"),
                           QStringLiteral("Cannot Write To Output Folder ,Please Select A Writeable Folder"));
        return;
    }
    const std::vector<size_t> nums = CheckedEmails();
    const TExportOutcome outcome = ExportEmails(nums, folder);
    QStringList failures;
    if (!outcome.Failures.empty())
        failures << ExportFailureText(outcome.Failures, nums.size(), folder);
    if (!outcome.FlushFailure.empty())
        failures << FlushFailureText(folder, outcome.FlushFailure);
    const QString names = ExportNamesText(outcome);
    if (failures.isEmpty())
        FDialogs.ShowInformation(this, QStringLiteral("Information"),
                                 QStringLiteral("Emails Succesfully Exported To Folder") + names);
    else
        FDialogs.ShowError(this, QStringLiteral("Error"), failures.join(QStringLiteral("\n\n")) + names);
}

std::vector<size_t> TfrmMain::CheckedEmails() const
{
    // Read through the model the view shows, so that the numbers come in the order the user sees
    // the rows, however the list is sorted (also when a proxy model sorts it one day).
    const QAbstractItemModel* rows = ui->lvFoundEmails->model();
    std::vector<size_t> nums;
    for (int row = 0; row < rows->rowCount(); ++row) {
        const QModelIndex item = rows->index(row, TFoundEmailsModel::ItemNum);
        if (item.data(Qt::CheckStateRole).value<Qt::CheckState>() != Qt::Checked)
            continue;
        const int num = item.data(TFoundEmailsModel::MessageNumberRole).toInt();
        // Rows are only ever made from the current index, so every number is one of its messages.
        if (num >= 0 && static_cast<size_t>(num) < FEmails->size())
            nums.push_back(static_cast<size_t>(num));
    }
    return nums;
}

TfrmMain::TExportOutcome TfrmMain::ExportEmails(const std::vector<size_t>& Nums, const std::string& Folder)
{
    TExportOutcome outcome;
    std::vector<TExportFailure>& failures = outcome.Failures;
    if (Nums.empty())
        return outcome;
    // One handle for the whole export: a mail file that cannot be opened any more ends the
    // export here (EFOpenError) before anything is written.
    const TReadOnlyFile mailFile(FCurrentFile);
    CheckCurrentFile(mailFile);
    TWindowDisabler disabled(this);
    TParseWaitProgress progress(QStringLiteral("Please Wait Exporting Emails"),
                                QStringLiteral("Please Wait Exporting Emails ......"));
    progress.Open(static_cast<int>(Nums.size()));
    // Made before the first file is written, so that the flush also reports write errors met
    // in the background while the files are written.
    TFolderFlush flush(Folder, FFileSystemSync);
    TPumpThrottle throttle(&progress);
    auto showProgress = [&](size_t done) {
        progress.SetProgress(static_cast<int>(done));
        throttle.Pump();
    };
    showProgress(0);
    for (size_t i = 0; i < Nums.size(); ++i) {
        if (throttle.Due())
            showProgress(i);
        const size_t num = Nums[i];
        try {
            const TNewFile file =
                ExportMessage(mailFile, (*FEmails)[num], RecoveredEmailFileName(Folder, num), ExportBlockSize, &throttle);
            if (file.AlreadyThere)
                ++outcome.AlreadyThere;
            else if (file.Renamed)
                outcome.Renamed.push_back(file.Path);
        } catch (const EFCreateError& e) {
            failures.push_back({num, e.what()});
        } catch (const EWriteError& e) {
            failures.push_back({num, e.what()});
        } catch (const EReadError& e) {
            failures.push_back({num, e.what()});
        }
    }
    showProgress(Nums.size());
    // With the progress window still up: the flush may take a while.
    try {
        flush.Flush();
    } catch (const EFlushError& e) {
        outcome.FlushFailure = e.Reason();
    }
    return outcome;
}

QString TfrmMain::ExportNamesText(const TExportOutcome& Outcome)
{
    // An export never writes over a file: say where the messages went when it was not the usual name.
    QString text;
    if (!Outcome.Renamed.empty()) {
        text += QStringLiteral("\n\n%1 messages were written under new names, because files with other contents "
                               "already had their names:")
                    .arg(Outcome.Renamed.size());
        for (size_t i = 0; i < Outcome.Renamed.size() && i < kFailuresNamed; ++i) {
            const std::string& path = Outcome.Renamed[i];
            text += QStringLiteral("\n%1").arg(LocalText(path.substr(path.rfind('/') + 1)));
        }
        if (Outcome.Renamed.size() > kFailuresNamed)
            text += QStringLiteral("\n... and %1 more.").arg(Outcome.Renamed.size() - kFailuresNamed);
    }
    if (Outcome.AlreadyThere > 0)
        text += QStringLiteral("\n\n%1 messages were already in the folder with the same contents and were left as "
                               "they were.")
                    .arg(Outcome.AlreadyThere);
    return text;
}

QString TfrmMain::ExportFailureText(const std::vector<TExportFailure>& Failures, size_t Count,
                                    const std::string& Folder)
{
    QString text = QStringLiteral("%1 of %2 messages could not be exported to \"%3\":\n")
                       .arg(Failures.size())
                       .arg(Count)
                       .arg(LocalText(Folder));
    for (size_t i = 0; i < Failures.size() && i < kFailuresNamed; ++i)
        text += QStringLiteral("\n%1: %2")
                    .arg(LocalText(RecoveredEmailFileName(std::string(), Failures[i].Num)),
                         LocalText(Failures[i].Reason));
    if (Failures.size() > kFailuresNamed)
        text += QStringLiteral("\n... and %1 more.").arg(Failures.size() - kFailuresNamed);
    if (Failures.size() < Count)
        text += QStringLiteral("\n\nThe rest were exported.");
    return text;
}

} // namespace quillmend
