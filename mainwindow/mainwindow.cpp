#include "mainwindow/mainwindow.h"

#include "discovery/msffiles.h"
#include "jobs/listedsource.h"
#include "mailbox/batchresult.h"
#include "mailbox/bodysearch.h"
#include "mailbox/emailparser.h"
#include "mailbox/emailrange.h"
#include "mailbox/messageexport.h"
#include "mainwindow/application.h"
#include "mainwindow/foundemailsmodel.h"
#include "mainwindow/viewdialogs.h"
#include "mainwindow/windowdisabler.h"
#include "mime/messageparts.h"
#include "platform/casetable.h"
#include "platform/fileio.h"
#include "platform/foldsearch.h"
#include "platform/safewrite.h"
#include "ui_mainwindow.h"
#include "widgets/busydialog.h"
#include "widgets/messageview.h"
#include "widgets/progressdialog.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QCollator>
#include <QElapsedTimer>
#include <QFile>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QScreen>
#include <QSettings>
#include <QStatusBar>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTreeWidget>
#include <algorithm>
#include <filesystem>
#include <optional>

// The artwork is built into the window library; a static library must register it by hand, and
// from outside any namespace.
static void InitArtwork()
{
    Q_INIT_RESOURCE(quillmend);
}

namespace quillmend {

namespace {

// The central area's size at the first start (later starts take the size the user left): the
// toolbar's buttons and the filter box side by side.
constexpr int kClientWidth = 1000;
constexpr int kClientHeight = 552;
constexpr int kTreeWidth = 169;
// The message view below the list holds header fields, text and attachments: it gets the larger
// share of the height.
constexpr int kListHeight = 193;
constexpr int kPreviewHeight = 241;
// "Item Num" and "Status" are measured for their texts; the header values get these widths.
constexpr int kTextColumnWidths[] = { 150, 200, 200, 500 }; // Date, From, To, Subject
// A date as wide as they come, with its time zone.
constexpr const char* kWidestDate = "Wed, 30 Sep 2099 23:59:59 +0000";
// The widest message number the list is laid out for: seven digits.
constexpr const char* kWidestNumber = "0000000";
// The node's mail file, byte for byte (the text shown is only its decoded form).
constexpr int kPathRole = Qt::UserRole;

// Where the window keeps its layout between runs.
constexpr const char* kGeometryKey = "MainWindow/Geometry";
constexpr const char* kFilesSplitterKey = "MainWindow/FilesSplitter";
constexpr const char* kMessagesSplitterKey = "MainWindow/MessagesSplitter";
constexpr const char* kListHeaderKey = "MainWindow/ListHeader";
constexpr const char* kDecodedSearchKey = "MainWindow/DecodedSearch";

QString LocalText(const std::string& Bytes)
{
    return QString::fromLocal8Bit(Bytes.data(), static_cast<qsizetype>(Bytes.size()));
}

QString DecodedPath(const std::filesystem::path& Path)
{
    return QFile::decodeName(QByteArray::fromStdString(Path.string()));
}

// The folder that holds a mail file's account: its own folder, or above its parents' ".sbd"
// subfolder folders ("Local Folders" for Local Folders/Inbox.sbd/Work).
QString AccountFolderName(const std::string& Path)
{
    std::filesystem::path folder = std::filesystem::path(Path).parent_path();
    while (folder.filename().string().ends_with(".sbd") && folder.has_parent_path() && folder.parent_path() != folder)
        folder = folder.parent_path();
    return DecodedPath(folder.filename());
}

} // namespace

TMainWindow::TMainWindow(IDialogs& Dialogs, QWidget* Parent)
    : QMainWindow(Parent)
    , ui(std::make_unique<Ui::TMainWindow>())
    , FDialogs(Dialogs)
    , FOpenFileDialog { QStringLiteral("Open MSF File"), QStringLiteral("Thunderbird Mail File (*)"),
        QStringLiteral("/") }
{
    InitArtwork();
    for (size_t i = 0; i < FIcons.size(); ++i)
        FIcons[i] = QIcon(QStringLiteral(":/icons/il%1.svg").arg(i));
    ui->setupUi(this);
    SetUpMessageView();
    SetUpDecodedSearch();
    SetUpWindow();
    SetUpTree();
    SetUpList();
    ConnectHandlers();
    AddRoots();
    SetUpRecovery();
    SetDefaultSize();
    RestoreSettings();
}

TMainWindow::~TMainWindow() = default;

void TMainWindow::SetUpWindow()
{
    setWindowTitle(QStringLiteral("Quillmend v" QUILLMEND_VERSION));
    // The layout is measured for a dialog font of 8 points.
    QFont dialogFont = font();
    dialogFont.setPointSize(8);
    setFont(dialogFont);
    FStatusCounts = new QLabel(this);
    FStatusCounts->setObjectName(QStringLiteral("lblStatusCounts"));
    FStatusNote = new QLabel(this);
    FStatusNote->setObjectName(QStringLiteral("lblStatusNote"));
    ui->statusBar->addWidget(FStatusNote, 1);
    ui->statusBar->addPermanentWidget(FStatusCounts);
    ui->statusBar->setSizeGripEnabled(true);
    // The toolbar keeps its buttons together at the left however wide the window grows.
    ui->layMain->setAlignment(ui->layToolbar, Qt::AlignLeft);
    ui->splFiles->setStretchFactor(0, 0);
    ui->splFiles->setStretchFactor(1, 1);
    ui->splMessages->setStretchFactor(0, 1);
    ui->splMessages->setStretchFactor(1, 0);
}

void TMainWindow::SetDefaultSize()
{
    ui->splFiles->setSizes({ kTreeWidth, kClientWidth });
    ui->splMessages->setSizes({ kListHeight, kPreviewHeight });
    // The central area gets the size; menu and status bar come on top of it.
    resize(kClientWidth, kClientHeight + menuBar()->sizeHint().height() + ui->statusBar->sizeHint().height());
    if (const QScreen* desktop = screen()) {
        QRect frame = frameGeometry();
        frame.moveCenter(desktop->availableGeometry().center());
        move(frame.topLeft());
    }
}

void TMainWindow::RestoreSettings()
{
    const QSettings settings;
    if (const QByteArray geometry = settings.value(kGeometryKey).toByteArray(); !geometry.isEmpty())
        restoreGeometry(geometry);
    ui->splFiles->restoreState(settings.value(kFilesSplitterKey).toByteArray());
    ui->splMessages->restoreState(settings.value(kMessagesSplitterKey).toByteArray());
    ui->lvFoundEmails->horizontalHeader()->restoreState(settings.value(kListHeaderKey).toByteArray());
    FDecodedSearch->setChecked(settings.value(kDecodedSearchKey, false).toBool());
}

void TMainWindow::SaveSettings() const
{
    QSettings settings;
    settings.setValue(kGeometryKey, saveGeometry());
    settings.setValue(kFilesSplitterKey, ui->splFiles->saveState());
    settings.setValue(kMessagesSplitterKey, ui->splMessages->saveState());
    settings.setValue(kListHeaderKey, ui->lvFoundEmails->horizontalHeader()->saveState());
    settings.setValue(kDecodedSearchKey, FDecodedSearch->isChecked());
}

void TMainWindow::closeEvent(QCloseEvent* Event)
{
    SaveSettings();
    QMainWindow::closeEvent(Event);
}

void TMainWindow::SetUpMessageView()
{
    // Below the list, where the list's splitter sizes it: the decoded message, and its source.
    FMessageViewDialogs = std::make_unique<TWindowMessageViewDialogs>(FDialogs);
    FMessageView = new TMessageView(*FMessageViewDialogs, ui->splMessages);
    FMessageView->setObjectName(QStringLiteral("vwMessage"));
    ui->splMessages->addWidget(FMessageView);
}

void TMainWindow::SetUpDecodedSearch()
{
    // Beside the keyword's label: the row under the keyword box is full.
    FDecodedSearch = new QCheckBox(QStringLiteral("&Search decoded text"), ui->Filter);
    FDecodedSearch->setObjectName(QStringLiteral("chkDecodedSearch"));
    FDecodedSearch->setToolTip(QStringLiteral(
        "Match the keyword in the decoded text of each message (quoted-printable, base64, any charset) and in its "
        "decoded Subject, From and To; slower than the search of the raw bytes"));
    ui->layFilter->removeWidget(ui->txtFilterLabel);
    ui->layFilter->addWidget(ui->txtFilterLabel, 0, 0);
    ui->layFilter->addWidget(FDecodedSearch, 0, 1, 1, 3, Qt::AlignRight);
    // No taller than the label, so the box's fixed height still holds the rows below.
    FDecodedSearch->setMaximumHeight(ui->txtFilterLabel->sizeHint().height());
    setTabOrder(ui->txtFilter, FDecodedSearch);
}

bool TMainWindow::DecodedSearchOn() const
{
    return FDecodedSearch->isChecked();
}

void TMainWindow::SetUpTree()
{
    // The file's folder name, as wide as it needs; then its account folder in the rest of the
    // width (cut short with an ellipsis when narrow: the tooltip has the whole path).
    QHeaderView* header = ui->tvFiles->header();
    header->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    header->setStretchLastSection(true);
}

void TMainWindow::SetUpList()
{
    // A hundred thousand rows must list in well under a second: the list is a view over a model
    // that holds one small record per row and decodes texts only for the rows on screen, with
    // rows of one fixed height so the view never measures them.
    FFoundEmails = new TFoundEmailsModel(FIcons[imgOpenEnvelope], FIcons[imgCrossedEnvelope], this);
    FFoundEmails->Reset(FEmails);
    QTableView* list = ui->lvFoundEmails;
    list->setModel(FFoundEmails);
    list->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    list->verticalHeader()->setDefaultSectionSize(list->fontMetrics().height() + 4);
    QHeaderView* header = list->horizontalHeader();
    header->setSectionResizeMode(QHeaderView::Interactive);
    header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    header->setSectionsClickable(true);
    header->setStretchLastSection(true);
    // The status stands beside the number, where a glance down the list finds it.
    header->moveSection(header->visualIndex(TFoundEmailsModel::Status), TFoundEmailsModel::ItemNum + 1);

    // "Item Num" fits a seven-digit number beside its check box and icon, as the item delegate
    // lays out a cell.
    QStyleOptionViewItem cell;
    cell.initFrom(list);
    cell.features = QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDecoration
        | QStyleOptionViewItem::HasDisplay;
    cell.decorationSize = list->iconSize();
    cell.text = QString::fromLatin1(kWidestNumber);
    const int margin = 2 * list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 8;
    list->setColumnWidth(TFoundEmailsModel::ItemNum,
        list->style()->sizeFromContents(QStyle::CT_ItemViewItem, &cell, QSize(), list).width() + margin);
    // "Status" leaves room for the header's sort arrow.
    const int arrow = list->style()->pixelMetric(QStyle::PM_HeaderMarkSize, nullptr, header);
    list->setColumnWidth(TFoundEmailsModel::Status,
        std::max(header->fontMetrics().horizontalAdvance(QStringLiteral("Status")) + arrow,
            list->fontMetrics().horizontalAdvance(QStringLiteral("Deleted")))
            + 2 * margin);
    for (int column = TFoundEmailsModel::Date; column <= TFoundEmailsModel::Subject; ++column)
        list->setColumnWidth(column, kTextColumnWidths[column - TFoundEmailsModel::Date]);
    // A whole date as mail programs write it, whatever the font.
    list->setColumnWidth(TFoundEmailsModel::Date,
        std::max(list->columnWidth(TFoundEmailsModel::Date),
            list->fontMetrics().horizontalAdvance(QString::fromLatin1(kWidestDate)) + 2 * margin));
    list->installEventFilter(this);
}

template <class TSender, class TSignal>
void TMainWindow::Wire(TSender* Sender, TSignal Signal, void (TMainWindow::*Handler)())
{
    connect(Sender, Signal, this, [this, Handler] { RunHandler([this, Handler] { (this->*Handler)(); }); });
}

void TMainWindow::ConnectHandlers()
{
    Wire(ui->actExit, &QAction::triggered, &TMainWindow::Quit);
    Wire(ui->actHelp, &QAction::triggered, &TMainWindow::ShowHelp);
    Wire(ui->actOpenFile, &QAction::triggered, &TMainWindow::OpenFile);
    Wire(ui->actCheckAll, &QAction::triggered, &TMainWindow::CheckAll);
    Wire(ui->sbAutoScan, &QToolButton::clicked, &TMainWindow::AutoScan);
    Wire(ui->sbOpenFile, &QToolButton::clicked, &TMainWindow::OpenFile);
    Wire(ui->sbSelectAll, &QToolButton::clicked, &TMainWindow::CheckAll);
    Wire(ui->sbDeselectAll, &QToolButton::clicked, &TMainWindow::UncheckAll);
    Wire(ui->sbExport, &QToolButton::clicked, &TMainWindow::ExportChecked);
    Wire(ui->btnApplyFilter, &QPushButton::clicked, &TMainWindow::ApplyFilter);
    Wire(ui->btnClearFilter, &QPushButton::clicked, &TMainWindow::ClearFilter);
    Wire(ui->txtFilter, &QLineEdit::returnPressed, &TMainWindow::ApplyFilterOnReturn);
    Wire(ui->chkDeletedOnly, &QCheckBox::clicked, &TMainWindow::Relist);
    Wire(ui->tvFiles, &QTreeWidget::clicked, &TMainWindow::ListSelectedFile);
    Wire(ui->lvFoundEmails, &QTableView::clicked, &TMainWindow::ShowClickedMessage);
    connect(ui->lvFoundEmails->horizontalHeader(), &QHeaderView::sectionClicked, this,
        [this](int column) { RunHandler([this, column] { SortByColumn(column); }); });
    // The preview follows the current row, whether the mouse or the keyboard moved it.
    connect(ui->lvFoundEmails->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
        [this] { RunHandler([this] { ShowCurrentMessage(); }); });
    connect(FFoundEmails, &QAbstractItemModel::modelReset, this, &TMainWindow::ClearMessage);
    connect(FFoundEmails, &QAbstractItemModel::dataChanged, this, &TMainWindow::UpdateStatus);
}

void TMainWindow::AddRoots()
{
    FAutoScanRoot = AddRootNode(QStringLiteral("Auto Scan Mail Files"));
    FAddedRoot = AddRootNode(QStringLiteral("Added Mail Files"));
    UpdateStatus();
}

QTreeWidgetItem* TMainWindow::AddRootNode(const QString& Text)
{
    auto* node = new QTreeWidgetItem(ui->tvFiles, QStringList { Text });
    node->setIcon(0, FIcons[imgFolder]);
    // Across both columns, so the file names alone set the first column's width.
    node->setFirstColumnSpanned(true);
    return node;
}

QTreeWidgetItem* TMainWindow::AddFileNode(QTreeWidgetItem* Root, const std::string& Path)
{
    const QByteArray bytes(Path.data(), static_cast<qsizetype>(Path.size()));
    const QString fullPath = QFile::decodeName(bytes);
    // The folder's name as Thunderbird shows it ("Work" for Inbox.sbd/Work), its account beside.
    auto* node = new QTreeWidgetItem(
        Root, QStringList { DecodedPath(std::filesystem::path(Path).filename()), AccountFolderName(Path) });
    node->setData(0, kPathRole, bytes);
    node->setIcon(0, FIcons[imgClosedEnvelope]);
    node->setToolTip(0, fullPath);
    node->setToolTip(1, fullPath);
    node->setForeground(1, ui->tvFiles->palette().brush(QPalette::Disabled, QPalette::Text));
    return node;
}

std::string TMainWindow::NodePath(const QTreeWidgetItem* Node)
{
    if (!Node || !Node->parent())
        return {};
    return Node->data(0, kPathRole).toByteArray().toStdString();
}

QTreeWidgetItem* TMainWindow::FindFileNode(const std::string& Path) const
{
    for (QTreeWidgetItem* root : { FAutoScanRoot, FAddedRoot })
        for (int i = 0; i < root->childCount(); ++i)
            if (NodePath(root->child(i)) == Path)
                return root->child(i);
    return nullptr;
}

void TMainWindow::Quit()
{
    close();
}

void TMainWindow::ShowHelp()
{
    FDialogs.OpenUrl(QUrl(QString::fromLatin1(kHelpUrl)));
}

void TMainWindow::OpenFile()
{
    const QString chosen = FDialogs.GetOpenFileName(this, FOpenFileDialog);
    if (chosen.isEmpty())
        return;
    OpenMailFile(QFile::encodeName(chosen).toStdString());
}

bool TMainWindow::OpenMailFile(const std::string& Chosen)
{
    const std::string path = MailFileFor(std::filesystem::path(Chosen).lexically_normal().string());
    // The tree gets a node only for a file that opened, and never a second one for a file.
    if (!LoadMailFile(path))
        return false;
    QTreeWidgetItem* node = FindFileNode(path);
    if (!node)
        node = AddFileNode(FAddedRoot, path);
    ui->tvFiles->expandItem(node->parent());
    ui->tvFiles->setFocus();
    ui->tvFiles->setCurrentItem(node);
    return true;
}

void TMainWindow::ListSelectedFile()
{
    QTreeWidgetItem* node = ui->tvFiles->currentItem();
    if (!node || !node->isSelected() || !node->parent())
        return;
    LoadMailFile(NodePath(node));
}

bool TMainWindow::LoadMailFile(const std::string& Path)
{
    return ListFile(Path, false);
}

bool TMainWindow::ListFile(const std::string& Path, bool KeepSort)
{
    if (Path.empty())
        return false;
    if (RelistCarved(Path))
        return true;
    TWindowDisabler disabled(this);
    QElapsedTimer timer;
    timer.start();
    // One handle for the scan and the bodies: the index is of the very file the bodies come from.
    const TReadOnlyFile bodies(Path);
    std::optional<TEmailArray> scanned = ScanMailFile(bodies);
    if (!scanned) {
        FLoadNote = QStringLiteral("Scan of \"%1\" cancelled: the list is as it was.").arg(LocalText(Path));
        UpdateStatus();
        return false;
    }
    auto emails = std::make_shared<const TEmailArray>(std::move(*scanned));
    std::optional<TCaseFoldSearcher> keyword;
    if (FFilterOn)
        keyword.emplace(FilterKeyword());
    // Only now, with the file indexed and open, do the file and its index become current,
    // together: preview and export read FEmails' offsets from FCurrentFile.
    FFoundEmails->Reset(emails);
    FEmails = std::move(emails);
    FCurrentFile = Path;
    FCurrentFileId = bodies.Identity();
    FDeletedInFile = static_cast<size_t>(std::count_if(FEmails->begin(), FEmails->end(), MarkedDeleted));
    FSorted = FSorted && KeepSort;
    const bool whole = ListEmails(keyword ? &bodies : nullptr, keyword ? &*keyword : nullptr);
    if (FSorted)
        SortRows(FSortState.Column);
    ShowSortIndicator();
    if (FEmails->empty())
        FLoadNote = QStringLiteral("No messages found: this does not look like a mail file (the mail file is the "
                                   "one without .msf)");
    else if (whole)
        FLoadNote = QStringLiteral("Loaded in %1 s").arg(QLocale().toString(timer.elapsed() / 1000.0, 'f', 2));
    else
        FLoadNote.clear(); // FSearchNote says what the list holds
    UpdateStatus();
    return true;
}

void TMainWindow::Relist()
{
    if (FCurrentFile.empty())
        return;
    TWindowDisabler disabled(this);
    std::optional<TReadOnlyFile> bodies;
    std::optional<TCaseFoldSearcher> keyword;
    if (FFilterOn) {
        bodies.emplace(FCurrentFile);
        CheckCurrentFile(*bodies);
        keyword.emplace(FilterKeyword());
    }
    FFoundEmails->Reset(FEmails);
    ListEmails(bodies ? &*bodies : nullptr, keyword ? &*keyword : nullptr);
    if (FSorted)
        SortRows(FSortState.Column);
    UpdateStatus();
}

void TMainWindow::CheckCurrentFile(const TReadOnlyFile& File) const
{
    // The index's offsets mean nothing in another file: a mail file compacted since it was listed
    // must not give another message's bytes as this one's.
    if (File.Identity() != FCurrentFileId)
        throw EFileReplacedError(FCurrentFile);
}

std::optional<TEmailArray> TMainWindow::ScanMailFile(const TReadOnlyFile& File)
{
    TProgressDialog progress(QString(), QString(), true);
    TEmailParser parser(&progress);
    TEmailArray emails = parser.ParseFile(File);
    if (parser.Cancelled())
        return std::nullopt;
    return emails;
}

bool TMainWindow::ListEmails(const TReadOnlyFile* Bodies, const TCaseFoldSearcher* Keyword)
{
    FSearchNote.clear();
    if (Keyword && DecodedSearchOn())
        return ListDecodedMatches(*Bodies, *Keyword);
    // With the filter off the bodies are not needed, so they are not read: reading them would
    // only double the disk traffic of a load.
    TPumpThrottle throttle(&FPump);
    const TEmailArray& emails = *FEmails;
    const bool deletedOnly = ui->chkDeletedOnly->isChecked();
    for (size_t i = 0; i < emails.size(); ++i) {
        if (throttle.Due()) {
            ShowPendingRows();
            throttle.Pump();
        }
        if (deletedOnly && !MarkedDeleted(emails[i]))
            continue;
        if (!Keyword || BodyContains(*Bodies, emails[i], *Keyword, &throttle))
            AddEmailRow(i);
    }
    ShowPendingRows();
    return true;
}

bool TMainWindow::ListDecodedMatches(const TReadOnlyFile& Bodies, const TCaseFoldSearcher& Keyword)
{
    // Every message is parsed and its text parts decoded: many times the work of the raw search,
    // so it shows its progress, can be cancelled, and lists each match as soon as it is found.
    const TEmailArray& emails = *FEmails;
    const bool deletedOnly = ui->chkDeletedOnly->isChecked();
    TProgressDialog progress(QStringLiteral("Please Wait Searching Decoded Text"),
        QStringLiteral("Please Wait Searching The Decoded Text Of The Messages ......"), true);
    progress.Open(std::string(), static_cast<int64_t>(emails.size()));
    TPumpThrottle throttle(&progress);
    throttle.Pump();
    bool shownAny = false;
    for (size_t i = 0; i < emails.size(); ++i) {
        if (throttle.Due()) {
            progress.Step(static_cast<int>(i));
            ShowPendingRows();
            throttle.Pump();
        }
        if (progress.Cancelled()) {
            ShowPendingRows();
            FSearchNote = QStringLiteral("Decoded search cancelled after %1 of %2 messages: the matches found so far "
                                         "are listed")
                              .arg(QLocale().toString(static_cast<qulonglong>(i)),
                                  QLocale().toString(static_cast<qulonglong>(emails.size())));
            return false;
        }
        if (deletedOnly && !MarkedDeleted(emails[i]))
            continue;
        const TByteRange range = EmailMessage(emails[i]);
        if (!DecodedMessageContains(Bodies, range.Start, range.Start + range.Length, Keyword))
            continue;
        AddEmailRow(i);
        // The first match shows at once; later ones with the next pump.
        if (!shownAny) {
            ShowPendingRows();
            shownAny = true;
        }
    }
    ShowPendingRows();
    return true;
}

void TMainWindow::AddEmailRow(size_t Index)
{
    FFoundEmails->Append(static_cast<int>(Index));
}

void TMainWindow::ShowPendingRows()
{
    // Rows come in file order, so the newest is the last: keep it in sight.
    if (FFoundEmails->Flush())
        ui->lvFoundEmails->scrollToBottom();
}

std::string TMainWindow::FilterKeyword() const
{
    return ui->txtFilter->text().toLocal8Bit().toStdString();
}

void TMainWindow::ApplyFilter()
{
    if (ui->txtFilter->text().isEmpty())
        return;
    FFilterOn = true;
    ui->btnApplyFilter->setEnabled(false);
    ui->btnClearFilter->setEnabled(true);
    // Locked before the load, so the keyword cannot change while the filter is applied even when
    // this load fails.
    ui->txtFilter->setEnabled(false);
    FDecodedSearch->setEnabled(false);
    if (!FCurrentFile.empty() && !ListFile(FCurrentFile, true)) {
        // Cancelled: the list is the unfiltered one still, and so is the filter.
        FFilterOn = false;
        ui->btnApplyFilter->setEnabled(true);
        ui->btnClearFilter->setEnabled(false);
        ui->txtFilter->setEnabled(true);
        FDecodedSearch->setEnabled(true);
    }
}

void TMainWindow::ClearFilter()
{
    FFilterOn = false;
    ui->btnApplyFilter->setEnabled(true);
    ui->btnClearFilter->setEnabled(false);
    ui->txtFilter->setEnabled(true);
    FDecodedSearch->setEnabled(true);
    if (!FCurrentFile.empty() && !ListFile(FCurrentFile, true)) {
        // Cancelled: the list is the filtered one still, and so is the filter.
        FFilterOn = true;
        ui->btnApplyFilter->setEnabled(false);
        ui->btnClearFilter->setEnabled(true);
        ui->txtFilter->setEnabled(false);
        FDecodedSearch->setEnabled(false);
    }
}

void TMainWindow::ApplyFilterOnReturn()
{
    if (ui->btnApplyFilter->isEnabled())
        ApplyFilter();
}

void TMainWindow::SetMailFileSearch(TMailFileSearch Search)
{
    FMailFileSearch = std::move(Search);
}

std::vector<std::string> TMainWindow::SearchFixedDrives(IMessagePump* Pump)
{
    return TMsfFiles(Pump).GetMailFiles();
}

void TMainWindow::AutoScan()
{
    qDeleteAll(FAutoScanRoot->takeChildren());
    // The main window is disabled before the busy window shows and enabled only once it is gone,
    // also when the search fails.
    TWindowDisabler disabled(this);
    TBusyDialog wait;
    wait.show();
    const std::vector<std::string> found = FMailFileSearch(&FPump);
    for (const std::string& path : found)
        AddFileNode(FAutoScanRoot, path);
    if (!found.empty())
        ui->tvFiles->expandRecursively(ui->tvFiles->indexFromItem(FAutoScanRoot));
    wait.close();
}

void TMainWindow::CheckAll()
{
    FFoundEmails->SetAllChecked(true);
}

void TMainWindow::UncheckAll()
{
    FFoundEmails->SetAllChecked(false);
}

void TMainWindow::ShowClickedMessage()
{
    if (ui->lvFoundEmails->currentIndex().isValid())
        ShowCurrentMessage();
}

void TMainWindow::ShowCurrentMessage()
{
    const QModelIndex current = ui->lvFoundEmails->currentIndex();
    if (!current.isValid()) {
        ClearMessage();
        return;
    }
    // A click on the current row comes right after the row became current: it is shown once.
    const int num = current.data(TFoundEmailsModel::MessageNumberRole).toInt();
    if (num == FPreviewNum)
        return;
    ClearMessage();
    // Noted first: a file that cannot be opened is not tried again for the same row.
    FPreviewNum = num;
    // The view reads on through this handle, which must be of the file (or scanned disk) the
    // index is of.
    std::shared_ptr<const TReadOnlyFile> file = OpenListedSource();
    FMessageView->ShowMessage(std::move(file), FEmails->at(static_cast<size_t>(num)));
}

void TMainWindow::ClearMessage()
{
    FMessageView->Clear();
    FPreviewNum = -1;
}

void TMainWindow::ToggleCurrentCheck()
{
    const QModelIndex current = ui->lvFoundEmails->currentIndex();
    if (!current.isValid())
        return;
    const QModelIndex box = current.siblingAtColumn(TFoundEmailsModel::ItemNum);
    const bool checked = box.data(Qt::CheckStateRole).value<Qt::CheckState>() == Qt::Checked;
    FFoundEmails->setData(box, checked ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
}

bool TMainWindow::eventFilter(QObject* Watched, QEvent* Event)
{
    // Space checks or clears the current row, whichever of its cells is current.
    if (Watched == ui->lvFoundEmails && Event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(Event);
        if (key->key() == Qt::Key_Space && key->modifiers() == Qt::NoModifier) {
            RunHandler([this] { ToggleCurrentCheck(); });
            return true;
        }
    }
    return QMainWindow::eventFilter(Watched, Event);
}

QString TMainWindow::StatusText() const
{
    QString text = FStatusNote->text();
    if (!text.isEmpty())
        text += QStringLiteral(" | ");
    return text + FStatusCounts->text();
}

void TMainWindow::UpdateStatus()
{
    const QLocale locale;
    FStatusCounts->setText(
        QStringLiteral("%1 listed / %2 in file / %3 checked / %4 deleted")
            .arg(locale.toString(FFoundEmails->rowCount()), locale.toString(static_cast<qulonglong>(FEmails->size())),
                locale.toString(FFoundEmails->CheckedCount()),
                locale.toString(static_cast<qulonglong>(FDeletedInFile))));
    QStringList notes;
    if (FFilterOn && !FCurrentFile.empty())
        notes << QStringLiteral("Keyword \"%1\": %2 matches")
                     .arg(ui->txtFilter->text(), locale.toString(FFoundEmails->rowCount()));
    if (FFilterOn && !FSearchNote.isEmpty())
        notes << FSearchNote;
    if (!FLoadNote.isEmpty())
        notes << FLoadNote;
    FStatusNote->setText(notes.join(QStringLiteral(" | ")));
}

void TMainWindow::ShowSortIndicator()
{
    QHeaderView* header = ui->lvFoundEmails->horizontalHeader();
    header->setSortIndicatorShown(FSorted);
    if (FSorted)
        header->setSortIndicator(FSortState.Column, FSortState.Ascending ? Qt::AscendingOrder : Qt::DescendingOrder);
}

void TMainWindow::SortByColumn(int Column)
{
    FSortState.Click(Column);
    SortRows(Column);
    FSorted = true;
    ShowSortIndicator();
}

int TMainWindow::CompareRows(const TSortRow& Row1, const TSortRow& Row2, bool Ascending)
{
    // Rows without a number (dates that cannot be read) come after the others in both
    // directions.
    if (Row1.Key.has_value() != Row2.Key.has_value())
        return Row1.Key ? -1 : 1;
    int result = 0;
    if (Row1.Key)
        result = (*Row1.Key > *Row2.Key) - (*Row1.Key < *Row2.Key);
    else if (Row1.Text && Row2.Text)
        result = Row1.Text->compare(*Row2.Text);
    return Ascending ? result : -result;
}

void TMainWindow::SortRows(int Column)
{
    if (Column < 0 || Column >= TFoundEmailsModel::ColumnCount)
        return;
    // Comparing numbers or collation keys is cheap; making them is the costly part, so each row's
    // key is made once per sort rather than once per comparison.
    const std::vector<std::optional<int64_t>> numbers = NumberSortKeys(Column);
    const std::vector<std::optional<QCollatorSortKey>> texts = TextSortKeys(Column, numbers);
    const int count = FFoundEmails->rowCount();
    std::vector<TSortRow> sorted;
    sorted.reserve(static_cast<size_t>(count));
    for (int row = 0; row < count; ++row) {
        const auto at = static_cast<size_t>(row);
        sorted.push_back({ numbers[at], texts[at] ? &*texts[at] : nullptr, row });
    }
    // Stable, so rows that compare equal keep their order.
    const bool ascending = FSortState.Ascending;
    std::stable_sort(sorted.begin(), sorted.end(),
        [ascending](const TSortRow& a, const TSortRow& b) { return CompareRows(a, b, ascending) < 0; });
    std::vector<int> order;
    order.reserve(sorted.size());
    for (const TSortRow& row : sorted)
        order.push_back(row.Row);
    FFoundEmails->Reorder(order);
}

std::vector<std::optional<int64_t>> TMainWindow::NumberSortKeys(int Column) const
{
    const int count = FFoundEmails->rowCount();
    std::vector<std::optional<int64_t>> keys(static_cast<size_t>(count));
    for (int row = 0; row < count; ++row) {
        const QModelIndex index = FFoundEmails->index(row, Column);
        std::optional<int64_t>& key = keys[static_cast<size_t>(row)];
        switch (Column) {
        case TFoundEmailsModel::ItemNum:
            key = index.data(TFoundEmailsModel::MessageNumberRole).toInt();
            break;
        case TFoundEmailsModel::Status:
            key = index.data(TFoundEmailsModel::DeletedRole).toBool() ? 1 : 0;
            break;
        case TFoundEmailsModel::Date:
            // The moment the date names, its time zone applied.
            if (const QVariant seconds = index.data(TFoundEmailsModel::DateSecondsRole); seconds.isValid())
                key = seconds.toLongLong();
            break;
        default:
            break;
        }
    }
    return keys;
}

std::vector<std::optional<QCollatorSortKey>> TMainWindow::TextSortKeys(
    int Column, const std::vector<std::optional<int64_t>>& Numbers) const
{
    QCollator collator; // the user's locale
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    // In the C locale the collator's keys are the text's bare UTF-8 bytes, letter case and all,
    // so the case is folded first.
    const bool foldCase = collator.locale().language() == QLocale::C;
    std::vector<std::optional<QCollatorSortKey>> keys(Numbers.size());
    for (size_t row = 0; row < Numbers.size(); ++row) {
        if (Numbers[row])
            continue;
        const QString text
            = FFoundEmails->index(static_cast<int>(row), Column).data(TFoundEmailsModel::SortTextRole).toString();
        keys[row].emplace(collator.sortKey(foldCase ? text.toCaseFolded() : text));
    }
    return keys;
}

// Export of the checked messages: one file RecoveredEmail<number>.eml per message, each put in
// place whole (see TAtomicFileWriter), then all of them flushed to disk at once (TFolderFlush)
// before the closing box. Only a box that says the export worked means every file is on disk;
// a failed flush is reported like a failed message.

void TMainWindow::SetFileSystemSync(TFolderFlush::TSyncFileSystem Sync)
{
    FFileSystemSync = std::move(Sync);
}

void TMainWindow::ExportChecked()
{
    // Nothing checked means nothing to write: no folder is asked for.
    const std::vector<size_t> nums = CheckedEmails();
    if (nums.empty()) {
        FDialogs.ShowInformation(this, QStringLiteral("Information"),
            QStringLiteral("No message is checked. Check the messages to export (or press "
                           "Quick Select All), then press Export Selected."));
        return;
    }
    const std::string folder
        = FDialogs.SelectFolder(QStringLiteral("Select Where To Save Recovered Emails"), std::string(), true);
    if (folder.empty())
        return;
    try {
        ProbeFolderWritable(folder);
    } catch (const EFileError& e) {
        FDialogs.ShowError(this, QStringLiteral("Error"),
            QStringLiteral("Cannot Write To Output Folder ,Please Select A Writeable Folder\n\n%1")
                .arg(LocalText(e.what())));
        return;
    }
    const TBatchReport report = RenderBatchResult(ExportEmails(nums, folder), TBatchJob::Export, folder);
    if (report.Problem)
        FDialogs.ShowError(this, QStringLiteral("Error"), LocalText(report.Text()));
    else
        FDialogs.ShowInformation(this, QStringLiteral("Information"), LocalText(report.Text()));
}

std::vector<size_t> TMainWindow::CheckedEmails() const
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

TBatchResult TMainWindow::ExportEmails(const std::vector<size_t>& Nums, const std::string& Folder)
{
    TBatchResult outcome;
    outcome.Requested = Nums.size();
    if (Nums.empty())
        return outcome;
    // One handle for the whole export: a mail file that cannot be opened any more ends the
    // export here (EFOpenError) before anything is written.
    const std::unique_ptr<TReadOnlyFile> source = OpenListedSource();
    const TReadOnlyFile& mailFile = *source;
    TWindowDisabler disabled(this);
    TProgressDialog progress(
        QStringLiteral("Please Wait Exporting Emails"), QStringLiteral("Please Wait Exporting Emails ......"), true);
    progress.Open(std::string(), static_cast<int64_t>(Nums.size()));
    // Made before the first file is written, so that the flush also reports write errors met
    // in the background while the files are written.
    TFolderFlush flush(Folder, FFileSystemSync);
    TPumpThrottle throttle(&progress);
    auto showProgress = [&](size_t done) {
        progress.Step(static_cast<int>(done));
        throttle.Pump();
    };
    showProgress(0);
    for (size_t i = 0; i < Nums.size(); ++i) {
        if (throttle.Due())
            showProgress(i);
        // Between two messages every file so far is whole: a safe place to stop.
        if (progress.Cancelled()) {
            outcome.Cancelled = true;
            break;
        }
        const size_t num = Nums[i];
        try {
            outcome.Count(ExportMessage(
                mailFile, (*FEmails)[num], RecoveredEmailFileName(Folder, num), ExportBlockSize, &throttle));
        } catch (const EFileError& e) { // EFCreateError, EWriteError, EReadError
            outcome.Failures.push_back({ num, e.what() });
        }
    }
    if (!outcome.Cancelled)
        showProgress(Nums.size());
    // With the progress window still up: the flush may take a while. A cancelled export flushes
    // the files it wrote too: they are kept.
    outcome.Flush(flush);
    return outcome;
}

} // namespace quillmend
