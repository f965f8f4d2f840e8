#include "mainwindow/mainwindow.h"

#include "mailbox/messagecheck.h"
#include "mainwindow/application.h"
#include "mainwindow/localtext.h"
#include "mainwindow/viewdialogs.h"
#include "mainwindow/windowdisabler.h"
#include "ui_mainwindow.h"
#include "widgets/helpwindow.h"
#include "widgets/messageview.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLocale>
#include <QTableView>
#include <QTimer>

// The artwork is built into the window library; a static library must register it by hand, and
// from outside any namespace.
static void InitArtwork()
{
    Q_INIT_RESOURCE(quillmend);
    Q_INIT_RESOURCE(help);
}

namespace quillmend {

namespace {

// How often the window looks whether a Thunderbird holds a profile: a few names read, no file opened.
constexpr int kLockWatchMilliseconds = 3000;
// The lowest the message view gets: its tabs, the header lines and a few lines of the body.
constexpr int kMessageViewMinimumHeight = 130;

double SecondsSince(const QElapsedTimer& Timer)
{
    return static_cast<double>(Timer.elapsed()) / 1000.0;
}

// What "About Quillmend" says: the version, the license and the libraries it is built on.
QString AboutText()
{
    return QStringLiteral("<p><b>Quillmend %1</b></p>"
                          "<p>Gets e-mail back out of Thunderbird mail files, deleted messages included. It only "
                          "reads mail files and disks, and writes new files only where you ask.</p>"
                          "<p>%2</p>"
                          "<p>Built with Qt %3 (running on Qt %4), %5.</p>")
        .arg(QStringLiteral(QUILLMEND_VERSION), QStringLiteral(QUILLMEND_LICENSE_TEXT), QStringLiteral(QT_VERSION_STR),
            QString::fromLatin1(qVersion()), QStringLiteral(QUILLMEND_LIBRARIES));
}

} // namespace

TMainWindow::TMainWindow(IDialogs& Dialogs, QWidget* Parent)
    : QMainWindow(Parent)
    , ui(std::make_unique<Ui::TMainWindow>())
    , FDialogs(Dialogs)
    , FOpen(Dialogs, this)
    , FExport(Dialogs, this)
    , FRestore(Dialogs, this)
    , FDiskScan(Dialogs, this)
    , FAutoScan(Dialogs, this)
{
    InitArtwork();
    ui->setupUi(this);
    SetUpMessageView();
    SetUpDecodedSearch();
    SetUpWindow();
    FTree = std::make_unique<TMailFileTree>(ui->tvFiles);
    FList = new TMessageList(
        ui->lvFoundEmails, QIcon(QStringLiteral(":/icons/il1.svg")), QIcon(QStringLiteral(":/icons/il2.svg")));
    FList->Show(FListed.Emails);
    FFilter = std::make_unique<TFilterAction>(Dialogs, *FList);
    FStatus = std::make_unique<TWindowStatus>(ui->statusBar);
    ConnectHandlers();
    UpdateStatus();
    FStatus->ShowWarning(FRestore.ThunderbirdWarning());
    // The warning follows Thunderbird as it starts and quits: its lock is looked at now and then.
    auto* lockWatch = new QTimer(this);
    lockWatch->setObjectName(QStringLiteral("tmrThunderbirdLock"));
    lockWatch->setInterval(kLockWatchMilliseconds);
    connect(lockWatch, &QTimer::timeout, this, [this] { FStatus->ShowWarning(FRestore.ThunderbirdWarning()); });
    lockWatch->start();
    FSettings = std::make_unique<TWindowSettings>(
        this, ui->splFiles, ui->splMessages, ui->lvFoundEmails->horizontalHeader(), FDecodedSearch);
    FSettings->Restore();
    // The remembered header may show the carving's columns; nothing carved is listed yet.
    FList->HeaderRestored();
}

TMainWindow::~TMainWindow() = default;

void TMainWindow::SetUpWindow()
{
    setAcceptDrops(true);
    // The layout is measured for a dialog font of 8 points.
    QFont dialogFont = font();
    dialogFont.setPointSize(8);
    setFont(dialogFont);
    // The toolbar's buttons carry the names the rest of the window (and its tests) know them by.
    const std::pair<QAction*, const char*> buttons[] = { { ui->actAutoScan, "sbAutoScan" },
        { ui->actOpenFile, "sbOpenFile" }, { ui->actCheckAll, "sbSelectAll" }, { ui->actUncheckAll, "sbDeselectAll" },
        { ui->actExport, "sbExport" }, { ui->actRestore, "sbRestore" }, { ui->actScanDisk, "sbScanDisk" } };
    for (const auto& [action, name] : buttons)
        ui->tbMain->widgetForAction(action)->setObjectName(QString::fromLatin1(name));
    SetUpRowMenu();
    // Tab goes from pane to pane: the tree, the filter's controls, the list (one stop), the view.
    ui->lvFoundEmails->setTabKeyNavigation(false);
    setTabOrder(ui->tvFiles, ui->txtFilter);
    setTabOrder(ui->btnClearFilter, ui->lvFoundEmails);
    ui->splFiles->setStretchFactor(0, 0);
    ui->splFiles->setStretchFactor(1, 1);
    // The list and the message view keep their shares of the height as the window is resized
    // (the splitter shares a change in proportion to their heights), so a small window still
    // shows a good number of rows.
    ui->splMessages->setStretchFactor(0, 1);
    ui->splMessages->setStretchFactor(1, 1);
}

void TMainWindow::SetUpRowMenu()
{
    // Right-click on the list: what can be done with the rows under the pointer (selected).
    QTableView* list = ui->lvFoundEmails;
    list->setContextMenuPolicy(Qt::ActionsContextMenu);
    const auto add = [this, list](const char* Name, const QString& Text, const QKeySequence& Keys = {}) {
        auto* action = new QAction(Text, list);
        action->setObjectName(QString::fromLatin1(Name));
        action->setShortcut(Keys);
        // The list's own keys: Ctrl+C in the keyword box still copies its text.
        action->setShortcutContext(Qt::WidgetShortcut);
        list->addAction(action);
        return action;
    };
    const auto separator = [list] {
        auto* line = new QAction(list);
        line->setSeparator(true);
        list->addAction(line);
    };
    connect(add("actCheckRows", QStringLiteral("&Check")), &QAction::triggered, this,
        [this] { RunHandler([this] { FList->SetCheckedRows(true); }); });
    connect(add("actUncheckRows", QStringLiteral("&Uncheck")), &QAction::triggered, this,
        [this] { RunHandler([this] { FList->SetCheckedRows(false); }); });
    separator();
    list->addAction(ui->actExport);
    list->addAction(ui->actRestore);
    separator();
    connect(add("actCopyRows", QStringLiteral("Cop&y Rows"), QKeySequence::Copy), &QAction::triggered, this,
        [this] { QGuiApplication::clipboard()->setText(FList->SelectedRowsText()); });
    connect(add("actCopyFrom", QStringLiteral("Copy &From")), &QAction::triggered, this,
        [this] { CopyCurrentCell(TFoundEmailsModel::From); });
    connect(add("actCopySubject", QStringLiteral("Copy &Subject")), &QAction::triggered, this,
        [this] { CopyCurrentCell(TFoundEmailsModel::Subject); });
    separator();
    connect(add("actShowInFolder", QStringLiteral("Show Mail File In &Folder")), &QAction::triggered, this,
        [this] { RunHandler([this] { ShowInFolder(); }); });
}

void TMainWindow::CopyCurrentCell(int Column)
{
    const QModelIndex current = ui->lvFoundEmails->currentIndex();
    if (current.isValid())
        QGuiApplication::clipboard()->setText(
            current.siblingAtColumn(Column).data(TFoundEmailsModel::SortTextRole).toString());
}

void TMainWindow::ShowInFolder()
{
    // The folder that holds the listed mail file (or disk image), in the desktop's file manager.
    if (FListed.Path.empty())
        return;
    FDialogs.OpenUrl(QUrl::fromLocalFile(QFile::decodeName(QByteArray::fromStdString(FolderOf(FListed.Path)))));
}

void TMainWindow::SetUpMessageView()
{
    // Below the list, where the list's splitter sizes it: the decoded message, and its source.
    FMessageViewDialogs = std::make_unique<TWindowMessageViewDialogs>(FDialogs);
    FMessageView = new TMessageView(*FMessageViewDialogs, ui->splMessages);
    FMessageView->setObjectName(QStringLiteral("vwMessage"));
    // In a small window the view may get lower than its parts would like (its text scrolls), so
    // that the list keeps the larger share of the height.
    FMessageView->setMinimumHeight(kMessageViewMinimumHeight);
    ui->splMessages->addWidget(FMessageView);
}

void TMainWindow::SetUpDecodedSearch()
{
    // Beside the keyword box, whose search it changes.
    FDecodedSearch = new QCheckBox(QStringLiteral("&Search decoded text"), ui->Filter);
    FDecodedSearch->setObjectName(QStringLiteral("chkDecodedSearch"));
    FDecodedSearch->setToolTip(QStringLiteral(
        "Match the keyword in the decoded text of each message (quoted-printable, base64, any charset) and in its "
        "decoded Subject, From and To; slower than the search of the raw bytes"));
    ui->layFilter->insertWidget(ui->layFilter->indexOf(ui->txtFilter) + 1, FDecodedSearch);
    setTabOrder(ui->txtFilter, FDecodedSearch);
    setTabOrder(FDecodedSearch, ui->chkDeletedOnly);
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
    Wire(ui->actAbout, &QAction::triggered, &TMainWindow::ShowAbout);
    Wire(ui->actOpenFile, &QAction::triggered, &TMainWindow::OpenFile);
    Wire(ui->actReload, &QAction::triggered, &TMainWindow::Reload);
    Wire(ui->actAutoScan, &QAction::triggered, &TMainWindow::AutoScan);
    Wire(ui->actCheckAll, &QAction::triggered, &TMainWindow::CheckAll);
    Wire(ui->actUncheckAll, &QAction::triggered, &TMainWindow::UncheckAll);
    Wire(ui->actExport, &QAction::triggered, &TMainWindow::ExportChecked);
    Wire(ui->actRestore, &QAction::triggered, &TMainWindow::RestoreChecked);
    Wire(ui->actScanDisk, &QAction::triggered, &TMainWindow::ScanDisk);
    Wire(ui->actFind, &QAction::triggered, &TMainWindow::FocusSearch);
    Wire(ui->btnApplyFilter, &QPushButton::clicked, &TMainWindow::ApplyFilter);
    Wire(ui->btnClearFilter, &QPushButton::clicked, &TMainWindow::ClearFilter);
    Wire(ui->txtFilter, &QLineEdit::returnPressed, &TMainWindow::ApplyFilter);
    Wire(ui->chkDeletedOnly, &QCheckBox::clicked, &TMainWindow::Relist);
    Wire(ui->chkOnlyOnDisk, &QCheckBox::clicked, &TMainWindow::Relist);
    Wire(ui->tvFiles, &QTreeWidget::clicked, &TMainWindow::ListSelectedFile);
    // A click on the current row comes right after the row became current: it is shown once. A
    // click on a check box alone leaves the message view as it is.
    connect(ui->lvFoundEmails, &QTableView::clicked, this, [this] {
        RunHandler([this] {
            if (FList->CurrentNum() >= 0)
                ShowCurrentMessage();
        });
    });
    connect(ui->lvFoundEmails->horizontalHeader(), &QHeaderView::sectionClicked, this,
        [this](int column) { RunHandler([this, column] { SortByColumn(column); }); });
    // The preview follows the current row, whether the mouse or the keyboard moved it.
    Wire(
        ui->lvFoundEmails->selectionModel(), &QItemSelectionModel::currentRowChanged, &TMainWindow::ShowCurrentMessage);
    connect(ui->lvFoundEmails->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
        &TMainWindow::ShowCarveInfo);
    connect(FoundEmails(), &QAbstractItemModel::modelReset, this, &TMainWindow::ClearMessage);
    connect(FoundEmails(), &QAbstractItemModel::modelReset, this, &TMainWindow::ShowCarveInfo);
    connect(FoundEmails(), &QAbstractItemModel::dataChanged, this, &TMainWindow::UpdateStatus);
    connect(FMessageView, &TMessageView::MessageRefused, this, [this](bool told) {
        RunHandler([this, told] { MarkStale(QString::fromLocal8Bit(MailFileChangedText), told); });
    });
}

void TMainWindow::closeEvent(QCloseEvent* Event)
{
    FList->ShowWantedWidths();
    FSettings->Save();
    QMainWindow::closeEvent(Event);
}

void TMainWindow::dragEnterEvent(QDragEnterEvent* Event)
{
    if (!TOpenAction::DroppedFile(Event->mimeData()).empty())
        Event->acceptProposedAction();
}

void TMainWindow::dropEvent(QDropEvent* Event)
{
    const std::string path = TOpenAction::DroppedFile(Event->mimeData());
    if (path.empty())
        return;
    Event->acceptProposedAction();
    RunHandler([this, &path] { OpenMailFile(path); });
}

void TMainWindow::Quit()
{
    close();
}

void TMainWindow::ShowHelp()
{
    // The README's guide to the window and the command line, built into the program: help works
    // offline, and says what this version does.
    if (FHelp == nullptr) {
        QFile readme(QStringLiteral(":/help/README.md"));
        readme.open(QIODevice::ReadOnly);
        const QString guide = MarkdownSections(QString::fromUtf8(readme.readAll()),
            { QStringLiteral("Using it"), QStringLiteral("The command line"),
                QStringLiteral("Where Thunderbird keeps its mail files") });
        FHelp = new THelpWindow(guide, QStringLiteral(":/help"), this);
    }
    FHelp->show();
    FHelp->raise();
    FHelp->activateWindow();
}

void TMainWindow::ShowAbout()
{
    FDialogs.ShowInformation(this, QStringLiteral("About Quillmend"), AboutText());
}

void TMainWindow::FocusSearch()
{
    ui->txtFilter->setFocus(Qt::ShortcutFocusReason);
    ui->txtFilter->selectAll();
}

void TMainWindow::OpenFile()
{
    const std::string chosen = FOpen.Ask();
    if (!chosen.empty())
        OpenMailFile(chosen);
}

bool TMainWindow::OpenMailFile(const std::string& Chosen)
{
    const std::string path = TOpenAction::MailFile(Chosen);
    // The tree gets a node only for a file that opened.
    if (!LoadMailFile(path))
        return false;
    FTree->ShowOpened(path);
    return true;
}

void TMainWindow::ListSelectedFile()
{
    if (const std::string scan = TMailFileTree::ScanPath(FTree->Current()); !scan.empty()) {
        ListScan(scan);
        return;
    }
    const std::string path = FTree->SelectedFile();
    if (!path.empty())
        LoadMailFile(path);
}

bool TMainWindow::LoadMailFile(const std::string& Path)
{
    return ListFile(Path, false);
}

bool TMainWindow::ListFile(const std::string& Path, bool KeepSort)
{
    if (Path.empty())
        return false;
    TWindowDisabler disabled(this);
    QElapsedTimer timer;
    timer.start();
    // One handle for the scan and the bodies: the index is of the very file the bodies come from.
    const TReadOnlyFile bodies(Path);
    TIndexResult indexed = FOpen.Index(bodies);
    if (indexed.Cancelled) {
        FLoadNote = QStringLiteral("Scan of \"%1\" cancelled: the list is as it was.").arg(LocalText(Path));
        UpdateStatus();
        return false;
    }
    // A file that holds no message (empty, binary, a summary file, a message saved without its
    // separator line) is said in a box; the list stays as it was and the file gets no tree node.
    if (indexed.Listed.Emails->empty() && indexed.Problem.empty()) {
        FDialogs.ShowInformation(this, QStringLiteral("Open File"),
            indexed.WithoutSeparator.empty()
                ? QStringLiteral("\"%1\" holds no messages: it is empty or not a mail file. Open the mail file itself, "
                                 "the one without .msf.")
                      .arg(LocalText(Path))
                : LocalText(indexed.WithoutSeparator));
        return false;
    }
    // Only now, with the file indexed and open, does it become the listed source, index and all.
    // A read error ended the index early: what was read before it is listed, and the box says so.
    const std::string problem = std::move(indexed.Problem);
    FListed = std::move(indexed.Listed);
    FStale = false;
    FList->UseChecksOf(FListed.Path);
    const bool whole = ListMessages(&bodies);
    FList->SortAgain(KeepSort);
    if (FListed.Emails->empty())
        FLoadNote = QStringLiteral("No messages found before the read error");
    else if (whole)
        FLoadNote = QStringLiteral("Loaded in %1 s").arg(QLocale().toString(SecondsSince(timer), 'f', 2));
    else
        FLoadNote.clear(); // FSearchNote says what the list holds
    // Bytes outside every message are never hidden: the ones holding text are listed as fragments.
    if (indexed.BytesInNoMessage > 0 && !FListed.Emails->empty())
        FLoadNote = (FLoadNote.isEmpty() ? QString() : FLoadNote + QStringLiteral("; "))
            + QStringLiteral("%1 bytes of the file lie in no message")
                  .arg(QLocale().toString(indexed.BytesInNoMessage));
    UpdateStatus();
    if (!problem.empty())
        FDialogs.ShowError(this, QStringLiteral("Error"), LocalText(problem));
    return true;
}

TMessageFilter TMainWindow::CurrentFilter() const
{
    TMessageFilter filter;
    filter.DeletedOnly = ui->chkDeletedOnly->isChecked();
    if (FFilterOn)
        filter.Keyword = ui->txtFilter->text().toLocal8Bit().toStdString();
    filter.Decoded = FDecodedSearch->isChecked();
    return filter;
}

bool TMainWindow::ListMessages(const TReadOnlyFile* Bodies)
{
    const TFilterResult result = FFilter->Run(FListed, CurrentFilter(), Bodies, ui->chkOnlyOnDisk->isChecked());
    FSearchNote = TFilterAction::Note(result, FListed.Emails->size());
    return !result.Cancelled;
}

void TMainWindow::Relist()
{
    if (FListed.Path.empty())
        return;
    TWindowDisabler disabled(this);
    ListMessages(nullptr);
    FList->SortAgain(true);
    UpdateStatus();
}

void TMainWindow::ShowFilterState(bool On)
{
    FFilterOn = On;
    ui->btnApplyFilter->setEnabled(!On);
    ui->btnClearFilter->setEnabled(On);
    ui->txtFilter->setEnabled(!On);
    FDecodedSearch->setEnabled(!On);
}

void TMainWindow::SetFilter(bool On)
{
    // Locked before the load, so the keyword cannot change while the filter is applied even when
    // this load fails.
    ShowFilterState(On);
    if (FListed.Path.empty())
        return;
    // A disk image is not a mail file: its found messages are listed again instead.
    if (FListed.Carved())
        Relist();
    else if (!ListFile(FListed.Path, true))
        ShowFilterState(!On); // cancelled: the list and the filter are as they were
}

void TMainWindow::ApplyFilter()
{
    if (ui->btnApplyFilter->isEnabled() && !ui->txtFilter->text().isEmpty())
        SetFilter(true);
}

void TMainWindow::ClearFilter()
{
    SetFilter(false);
}

void TMainWindow::SetMailFileSearch(TAutoScanAction::TMailFileSearch Search)
{
    FAutoScan.SetSearch(std::move(Search));
}

void TMainWindow::AutoScan()
{
    FTree->ClearAutoScanned();
    FTree->AddAutoScanned(FAutoScan.Run());
}

void TMainWindow::CheckAll()
{
    FoundEmails()->SetAllChecked(true);
}

void TMainWindow::UncheckAll()
{
    FoundEmails()->SetAllChecked(false);
}

void TMainWindow::SetFileSystemSync(TFolderFlush::TSyncFileSystem Sync)
{
    FFileSystemSync = std::move(Sync);
}

namespace {

QString SelectedMessages(size_t Count)
{
    return Count == 1
        ? QStringLiteral("the selected message")
        : QStringLiteral("the %1 selected messages").arg(QLocale().toString(static_cast<qulonglong>(Count)));
}

} // namespace

void TMainWindow::ExportChecked()
{
    std::vector<size_t> nums = FList->CheckedNums();
    // Nothing checked: the highlighted rows are what the user means, once asked.
    if (const std::vector<size_t> selected = FList->SelectedNums(); nums.empty() && !selected.empty()) {
        if (!FDialogs.AskYesNo(this, QStringLiteral("Export Selected"),
                QStringLiteral("No message is checked. Export %1?").arg(SelectedMessages(selected.size()))))
            return;
        nums = selected;
    }
    FExport.Run(FListed, nums, FFileSystemSync);
}

void TMainWindow::SetHomeFolder(std::string Home)
{
    FRestore.SetHomeFolder(std::move(Home));
    FStatus->ShowWarning(FRestore.ThunderbirdWarning());
}

void TMainWindow::RestoreChecked()
{
    std::vector<size_t> nums = FList->CheckedNums();
    const std::vector<size_t> listed = FList->ListedNums();
    // Nothing checked: the highlighted rows, or every listed one, as the user picks.
    if (const std::vector<size_t> selected = FList->SelectedNums(); nums.empty() && !selected.empty()) {
        const QStringList choices { SelectedMessages(selected.size()),
            QStringLiteral("all %1 listed messages").arg(QLocale().toString(static_cast<qulonglong>(listed.size()))) };
        const int chosen = FDialogs.ChooseItem(
            this, QStringLiteral("Restore As Mail Folder"), QStringLiteral("No message is checked. Restore:"), choices);
        if (chosen < 0)
            return;
        nums = chosen == 0 ? selected : listed;
    }
    FRestore.Run(FListed, nums, listed, FFileSystemSync);
}

void TMainWindow::ScanDisk()
{
    const std::string chosen = FDiskScan.Ask();
    if (!chosen.empty())
        ScanDiskOrImage(chosen);
}

void TMainWindow::ScanDiskOrImage(const std::string& Source)
{
    TWindowDisabler disabled(this);
    QElapsedTimer timer;
    timer.start();
    // The list shows the found messages while the scan runs; the listed source changes only once
    // the scan has ended, and a scan that fails leaves everything as it was.
    TMessageList::TSnapshot before = FList->Snapshot();
    QTreeWidgetItem* node = FTree->Current();
    FTree->SetCurrent(nullptr);
    TDiskScanResult scanned;
    try {
        scanned = FDiskScan.Run(Source, FTree->MailFiles(), *FList, [this] { UpdateStatus(); });
    } catch (...) {
        FList->Restore(std::move(before));
        FTree->SetCurrent(node);
        UpdateStatus();
        throw;
    }
    // A cancelled scan is kept as well: what it found is listed and can be listed again.
    FLoadNote = TDiskScanAction::Note(scanned, Source, SecondsSince(timer));
    FListed = std::move(scanned.Listed);
    FScans[Source] = { FListed, FLoadNote };
    FTree->AddScan(Source);
    FStale = false;
    FList->UseChecksOf(FListed.Path);
    ListMessages(nullptr);
    FList->SortAgain(true);
    UpdateStatus();
    ShowCarveInfo();
    if (!scanned.MailFilesNotRead.empty())
        FDialogs.ShowError(this, QStringLiteral("Scan Disk Or Image"),
            TDiskScanAction::MailFilesNotReadText(scanned.MailFilesNotRead));
}

void TMainWindow::ListScan(const std::string& Source)
{
    const auto kept = FScans.find(Source);
    if (kept == FScans.end())
        return;
    TWindowDisabler disabled(this);
    FListed = kept->second.Listed;
    FLoadNote = kept->second.Note;
    FStale = false;
    FList->UseChecksOf(FListed.Path);
    ListMessages(nullptr);
    FList->SortAgain(true);
    UpdateStatus();
    ShowCarveInfo();
}

QTreeWidgetItem* TMainWindow::FindScanNode(const std::string& Source) const
{
    QTreeWidget* tree = ui->tvFiles;
    for (int top = 0; top < tree->topLevelItemCount(); ++top)
        for (int i = 0; i < tree->topLevelItem(top)->childCount(); ++i)
            if (TMailFileTree::ScanPath(tree->topLevelItem(top)->child(i)) == Source)
                return tree->topLevelItem(top)->child(i);
    return nullptr;
}

QString TMainWindow::CarveInfoText() const
{
    if (FoundEmails()->Emails() != FListed.Emails)
        return {};
    return TDiskScanAction::InfoText(FListed, FList->CurrentNum());
}

void TMainWindow::ShowCarveInfo()
{
    FStatus->ShowCarveInfo(CarveInfoText());
}

void TMainWindow::ShowCurrentMessage()
{
    const int num = FList->CurrentNum();
    // While a disk scan runs the rows are of its own index: nothing to show yet.
    if (num < 0 || FoundEmails()->Emails() != FListed.Emails) {
        ClearMessage();
        return;
    }
    if (num == FPreviewNum)
        return;
    ClearMessage();
    FPreviewNum = num;
    // A list of a file gone or changed shows no message until it is reloaded: the box said so
    // once, each row after it only says so in place.
    if (FStale) {
        FMessageView->ShowNotice(QString::fromLatin1(kStaleListText));
        return;
    }
    // The view reads on through this handle, which must be of the file (or scanned disk) the
    // index is of.
    std::shared_ptr<const TReadOnlyFile> file;
    try {
        file = FListed.Open();
    } catch (const EFileError& e) {
        // EFOpenError (gone, or no longer readable) or EFileReplacedError (another file now).
        MarkStale(QString::fromLocal8Bit(e.what()), false);
        return;
    }
    FMessageView->ShowMessage(std::move(file), FListed.Emails->at(static_cast<size_t>(num)));
}

void TMainWindow::MarkStale(const QString& Why, bool Told)
{
    FMessageView->ShowNotice(QString::fromLatin1(kStaleListText));
    if (FStale)
        return;
    FStale = true;
    UpdateStatus();
    if (!Told)
        FDialogs.ShowError(this, QApplication::applicationDisplayName(),
            Why
                + QStringLiteral("\n\nThe list stays as it was, marked as out of date. Press F5 (File > Reload) to "
                                 "read the mail file again."));
}

void TMainWindow::Reload()
{
    if (FListed.Path.empty())
        return;
    if (FListed.Carved()) {
        ScanDiskOrImage(FListed.Path);
        return;
    }
    // A file still gone: ListFile's open fails before anything changes, and its error is the
    // one box.
    ListFile(FListed.Path, true);
}

void TMainWindow::ClearMessage()
{
    FMessageView->Clear();
    FPreviewNum = -1;
}

void TMainWindow::SortByColumn(int Column)
{
    FList->SortByColumn(Column);
}

void TMainWindow::UpdateStatus()
{
    const TFoundEmailsModel& rows = *FoundEmails();
    FStatus->ShowCounts(rows.rowCount(), rows.Emails()->size(), rows.CheckedCount(), FListed.DeletedCount);
    QStringList notes;
    if (FFilterOn && !FListed.Path.empty())
        notes << QStringLiteral("Keyword \"%1\": %2 matches")
                     .arg(ui->txtFilter->text(), QLocale().toString(rows.rowCount()));
    if (FFilterOn && !FSearchNote.isEmpty())
        notes << FSearchNote;
    if (!FLoadNote.isEmpty())
        notes << FLoadNote;
    FStatus->ShowNote(notes.join(QStringLiteral(" | ")));
    FStatus->ShowStale(FStale ? QString::fromLatin1(kStaleListText) : QString());
    // Only a disk scan knows which messages no mail file holds.
    ui->chkOnlyOnDisk->setEnabled(FListed.Carved());
    UpdateTitle();
}

void TMainWindow::UpdateTitle()
{
    // The listed folder's name first, as desktop windows name their document.
    const std::string& path = FListed.Path;
    if (path.empty()) {
        setWindowTitle(QStringLiteral("Quillmend"));
        return;
    }
    const std::string name = LastElement(path);
    setWindowTitle(QStringLiteral("%1 - Quillmend").arg(LocalText(name.empty() ? path : name)));
}

} // namespace quillmend
