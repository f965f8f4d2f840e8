#include "mainwindow/mainwindow.h"

#include "discovery/profilemail.h"
#include "mailbox/messagecheck.h"
#include "mailbox/messagefolder.h"
#include "mainwindow/application.h"
#include "mainwindow/localtext.h"
#include "mainwindow/viewdialogs.h"
#include "mainwindow/windowdisabler.h"
#include "ui_mainwindow.h"
#include "widgets/helpwindow.h"
#include "widgets/messageview.h"
#include "widgets/previewtext.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QDateEdit>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QTableView>
#include <QTimer>
#include <algorithm>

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

double SecondsSince(const QElapsedTimer& Timer)
{
    return static_cast<double>(Timer.elapsed()) / 1000.0;
}

// What "About Quillmend" says: the version, the license and the libraries it is built on.
QString AboutText()
{
    return TMainWindow::tr("<p><b>Quillmend %1</b></p>"
                           "<p>Gets e-mail back out of Thunderbird mail files, deleted messages included. It only "
                           "reads mail files and disks, and writes new files only where you ask.</p>"
                           "<p>%2</p>"
                           "<p>Built with Qt %3 (running on Qt %4), %5.</p>",
        "%2: the license; %5: the libraries")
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
    SetUpSearch();
    SetUpWindow();
    FTree = std::make_unique<TMailFileTree>(ui->tvFiles);
    FList = new TMessageList(
        ui->lvFoundEmails, QIcon(QStringLiteral(":/icons/il1.svg")), QIcon(QStringLiteral(":/icons/il2.svg")));
    FList->Show(FListed.Emails);
    FFilter = std::make_unique<TFilterAction>(Dialogs, *FList);
    FMailFiles = std::make_unique<TMailFilesAction>(Dialogs, *FList);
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
    // The mail files of the last run come back in their places; those gone since are greyed.
    FTree->AddFiles(TWindowSettings::MailFiles());
    FTree->CheckFiles();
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
    // Tab goes from pane to pane: the tree, the search, the filter's controls, the list (one
    // stop), the view.
    ui->lvFoundEmails->setTabKeyNavigation(false);
    setTabOrder(ui->tvFiles, FSearch);
    setTabOrder(FSearch, FDateFromOn);
    setTabOrder(FDateFromOn, FDateFrom);
    setTabOrder(FDateFrom, FDateToOn);
    setTabOrder(FDateToOn, FDateTo);
    setTabOrder(FDateTo, ui->txtFilter);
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
    connect(add("actCheckRows", tr("&Check")), &QAction::triggered, this,
        [this] { RunHandler([this] { FList->SetCheckedRows(true); }); });
    connect(add("actUncheckRows", tr("&Uncheck")), &QAction::triggered, this,
        [this] { RunHandler([this] { FList->SetCheckedRows(false); }); });
    separator();
    list->addAction(ui->actExport);
    list->addAction(ui->actRestore);
    separator();
    connect(add("actCopyRows", tr("Cop&y Rows"), QKeySequence::Copy), &QAction::triggered, this,
        [this] { QGuiApplication::clipboard()->setText(FList->SelectedRowsText()); });
    connect(add("actCopyFrom", tr("Copy &From")), &QAction::triggered, this,
        [this] { CopyCurrentCell(TFoundEmailsModel::From); });
    connect(add("actCopySubject", tr("Copy &Subject")), &QAction::triggered, this,
        [this] { CopyCurrentCell(TFoundEmailsModel::Subject); });
    separator();
    connect(add("actShowInFolder", tr("Show Mail File In Fol&der")), &QAction::triggered, this,
        [this] { RunHandler([this] { ShowInFolder(); }); });
}

void TMainWindow::SetUpTreeMenu()
{
    // The tree's own keys and right-click menu: Enter lists the current node's mail file as a
    // click does; Delete forgets the node's mail files (a gone one, say), never touching them.
    QTreeWidget* tree = ui->tvFiles;
    tree->setContextMenuPolicy(Qt::ActionsContextMenu);
    auto* list = new QAction(tr("&List Messages"), tree);
    list->setObjectName(QStringLiteral("actListNode"));
    list->setShortcuts({ QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter) });
    list->setShortcutContext(Qt::WidgetShortcut);
    tree->addAction(list);
    Wire(list, &QAction::triggered, &TMainWindow::ListSelectedFile);
    auto* remove = new QAction(tr("&Remove From Tree"), tree);
    remove->setObjectName(QStringLiteral("actRemoveNode"));
    remove->setShortcut(QKeySequence::Delete);
    remove->setShortcutContext(Qt::WidgetShortcut);
    remove->setToolTip(tr("Take the mail files of this node out of the tree; the files stay as they are"));
    tree->addAction(remove);
    Wire(remove, &QAction::triggered, &TMainWindow::RemoveTreeNode);
}

void TMainWindow::RemoveTreeNode()
{
    FTree->Remove(FTree->Current());
    RememberFiles();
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
    // The folder that holds the listed mail file (or disk image; of a list of several, the mail
    // file of the current row), in the desktop's file manager.
    const int num = FList->CurrentNum();
    const std::string& path = FListed.Several() && num >= 0 ? FListed.PathOf(static_cast<size_t>(num)) : FListed.Path;
    if (path.empty())
        return;
    FDialogs.OpenUrl(QUrl::fromLocalFile(QFile::decodeName(QByteArray::fromStdString(FolderOf(path)))));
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
    // Beside the keyword box, whose search it changes.
    FDecodedSearch = new QCheckBox(tr("&Search decoded text"), ui->Filter);
    FDecodedSearch->setObjectName(QStringLiteral("chkDecodedSearch"));
    FDecodedSearch->setToolTip(
        tr("Match the keyword in the decoded text of each message (quoted-printable, base64, any charset) and in its "
           "decoded Subject, From and To; slower than the search of the raw bytes"));
    ui->layFilter->insertWidget(ui->layFilter->indexOf(ui->txtFilter) + 1, FDecodedSearch);
    setTabOrder(ui->txtFilter, FDecodedSearch);
    setTabOrder(FDecodedSearch, ui->chkDeletedOnly);
}

void TMainWindow::SetUpSearch()
{
    // Above the keyword box: what the user remembers of a message (who, what about, when) finds
    // it among the listed rows as it is typed; the keyword box below looks inside the messages.
    auto* row = new QWidget(ui->centralwidget);
    row->setObjectName(QStringLiteral("Search"));
    row->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    auto* label = new QLabel(tr("Sea&rch:"), row);
    FSearch = new QLineEdit(row);
    FSearch->setObjectName(QStringLiteral("txtSearch"));
    FSearch->setPlaceholderText(tr("sender, recipient or subject (Ctrl+F)"));
    FSearch->setToolTip(tr("Shows the listed messages whose From, To or Subject holds every word typed, "
                           "letters in any case, as you type"));
    FSearch->setClearButtonEnabled(true);
    FSearch->setMinimumWidth(120);
    label->setBuddy(FSearch);
    FDateFromOn = new QCheckBox(tr("Dated fro&m"), row);
    FDateFromOn->setObjectName(QStringLiteral("chkDateFrom"));
    FDateFromOn->setToolTip(tr("Only messages dated on or after this day"));
    FDateFrom = NewDateEdit("dtFrom", FDateFromOn);
    FDateToOn = new QCheckBox(tr("t&o"), row);
    FDateToOn->setObjectName(QStringLiteral("chkDateTo"));
    FDateToOn->setToolTip(tr("Only messages dated on or before this day"));
    FDateTo = NewDateEdit("dtTo", FDateToOn);
    layout->addWidget(label);
    layout->addWidget(FSearch, 1);
    for (QWidget* control : std::initializer_list<QWidget*> { FDateFromOn, FDateFrom, FDateToOn, FDateTo })
        layout->addWidget(control);
    ui->layMain->insertWidget(0, row);

    // Escape empties the field; Down and Enter go on to the rows found.
    const auto key = [this](const QKeySequence& Keys, auto Handler) {
        auto* action = new QAction(FSearch);
        action->setShortcut(Keys);
        action->setShortcutContext(Qt::WidgetShortcut);
        FSearch->addAction(action);
        connect(action, &QAction::triggered, this, Handler);
    };
    key(QKeySequence(Qt::Key_Escape), [this] { FSearch->clear(); });
    const auto toRows = [this] {
        ui->lvFoundEmails->setFocus(Qt::ShortcutFocusReason);
        if (!ui->lvFoundEmails->currentIndex().isValid() && ui->lvFoundEmails->model()->rowCount() > 0)
            ui->lvFoundEmails->setCurrentIndex(ui->lvFoundEmails->model()->index(0, TFoundEmailsModel::ItemNum));
    };
    key(QKeySequence(Qt::Key_Down), toRows);
    connect(FSearch, &QLineEdit::returnPressed, this, toRows);
}

QDateEdit* TMainWindow::NewDateEdit(const char* Name, QCheckBox* Box)
{
    auto* edit = new QDateEdit(QDate::currentDate(), Box->parentWidget());
    edit->setObjectName(QString::fromLatin1(Name));
    edit->setCalendarPopup(true);
    // Whole years: mail decades old is what a recovery looks for.
    QString format = QLocale().dateFormat(QLocale::ShortFormat);
    if (!format.contains(QStringLiteral("yyyy")))
        format.replace(QStringLiteral("yy"), QStringLiteral("yyyy"));
    edit->setDisplayFormat(format);
    edit->setEnabled(false);
    connect(Box, &QCheckBox::toggled, edit, &QWidget::setEnabled);
    // An end first set starts at the listed messages' first (or last) day, not at today, which
    // would hide (or keep) every message at once.
    connect(Box, &QCheckBox::toggled, this, [this, edit](bool On) {
        if (!On || edit->date() != QDate::currentDate())
            return;
        if (const auto days = FList->ListedDays())
            edit->setDate(edit == FDateFrom ? days->first : days->second);
    });
    return edit;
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
    Wire(ui->actOpenFolder, &QAction::triggered, &TMainWindow::OpenFolder);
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
    Wire(FSearch, &QLineEdit::textChanged, &TMainWindow::ApplySearch);
    Wire(FList->Shown(), &TSearchedRows::SearchedFurther, &TMainWindow::ShowSearched);
    Wire(FDateFromOn, &QCheckBox::toggled, &TMainWindow::ApplySearch);
    Wire(FDateFrom, &QDateEdit::dateChanged, &TMainWindow::ApplySearch);
    Wire(FDateToOn, &QCheckBox::toggled, &TMainWindow::ApplySearch);
    Wire(FDateTo, &QDateEdit::dateChanged, &TMainWindow::ApplySearch);
    Wire(ui->chkOnlyOnDisk, &QCheckBox::clicked, &TMainWindow::Relist);
    Wire(ui->tvFiles, &QTreeWidget::clicked, &TMainWindow::ListSelectedFile);
    SetUpTreeMenu();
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
        RunHandler([this, told] { MarkStale(QString::fromStdString(Tr(MailFileChangedText)), told, FPreviewNum); });
    });
}

void TMainWindow::closeEvent(QCloseEvent* Event)
{
    FList->ShowWantedWidths();
    FSettings->Save();
    RememberFiles();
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
    // offline, and says what this version does. A translated window shows the guide translated
    // (docs/guide_<language>.md: those sections of the README only), the README's otherwise.
    if (FHelp == nullptr) {
        const auto* app = qobject_cast<const TApplication*>(QCoreApplication::instance());
        QFile translated(QStringLiteral(":/help/docs/guide_%1.md").arg(app ? app->Language() : QString()));
        QString guide;
        if (app && !app->Language().isEmpty() && translated.open(QIODevice::ReadOnly)) {
            guide = QString::fromUtf8(translated.readAll());
        } else {
            QFile readme(QStringLiteral(":/help/README.md"));
            readme.open(QIODevice::ReadOnly);
            guide = MarkdownSections(QString::fromUtf8(readme.readAll()),
                { QStringLiteral("Using it"), QStringLiteral("The command line"),
                    QStringLiteral("Where Thunderbird keeps its mail files") });
        }
        FHelp = new THelpWindow(guide, QStringLiteral(":/help"), this);
    }
    FHelp->show();
    FHelp->raise();
    FHelp->activateWindow();
}

void TMainWindow::ShowAbout()
{
    FDialogs.ShowInformation(this, tr("About Quillmend"), AboutText());
}

void TMainWindow::FocusSearch()
{
    FSearch->setFocus(Qt::ShortcutFocusReason);
    FSearch->selectAll();
}

void TMainWindow::ApplySearch()
{
    const auto day = [](const QCheckBox* On, const QDateEdit* Edit) {
        return On->isChecked() ? std::optional<QDate>(Edit->date()) : std::nullopt;
    };
    FList->Search(TSearchQuery::Make(FSearch->text(), day(FDateFromOn, FDateFrom), day(FDateToOn, FDateTo)));
    ShowSearched();
}

void TMainWindow::ShowSearched()
{
    // The message view follows the current row: the same message while it is shown, none while
    // the search hides it.
    ShowCurrentMessage();
    ShowCarveInfo();
    UpdateStatus();
}

void TMainWindow::OpenFile()
{
    const std::string chosen = FOpen.Ask();
    if (!chosen.empty())
        OpenMailFile(chosen);
}

void TMainWindow::OpenFolder()
{
    const std::string chosen
        = FDialogs.SelectFolder(tr("Open a folder stored one file per message (cur, new)"), {}, false);
    if (chosen.empty())
        return;
    if (!IsMessageFolder(TOpenAction::MailFile(chosen))) {
        FDialogs.ShowInformation(this, tr("Open Folder"),
            tr("\"%1\" is not a folder stored one file per message: such a folder holds the folders cur and new. "
               "Open a mail file with Open File.")
                .arg(LocalText(chosen)));
        return;
    }
    OpenMailFile(chosen);
}

bool TMainWindow::OpenMailFile(const std::string& Chosen)
{
    const std::string path = TOpenAction::MailFile(Chosen);
    // The tree gets a node only for a file that opened.
    if (!LoadMailFile(path))
        return false;
    FTree->ShowOpened(path);
    FTree->ShowCounts(path, FListed.Emails->size(), FListed.DeletedCount);
    RememberFiles();
    return true;
}

void TMainWindow::RememberFiles() const
{
    TWindowSettings::SaveMailFiles(FTree->RememberedFiles());
}

void TMainWindow::ListSelectedFile()
{
    if (const std::string scan = TMailFileTree::ScanPath(FTree->Current()); !scan.empty()) {
        ListScan(scan);
        return;
    }
    if (const std::string path = FTree->SelectedFile(); !path.empty()) {
        // A mail file gone since it was found is said plainly and its node greyed; one that came
        // back is listed again.
        if (!FTree->CheckFile(path)) {
            FDialogs.ShowError(this, tr("Mail File Gone"),
                tr("\"%1\" is gone: it was moved, renamed or deleted since it was listed. Its node stays "
                   "greyed in the tree; open the mail file where it is now with Open File.")
                    .arg(LocalText(path)));
            return;
        }
        LoadMailFile(path);
        return;
    }
    // "All mail files" or a group of them: all of their messages in one list.
    QTreeWidgetItem* node = FTree->Current();
    if (!node || !node->isSelected())
        return;
    const std::vector<std::string> paths = FTree->FilesOf(node);
    if (paths.empty()) {
        if (node == FTree->AllFilesNode())
            FDialogs.ShowInformation(this, node->text(0),
                tr("No mail file is in the tree yet: press Auto Scan For Files or Open File first."));
        return;
    }
    LoadMailFiles(paths, node->text(0));
}

bool TMainWindow::LoadMailFiles(const std::vector<std::string>& Paths, const QString& Name, bool KeepSort)
{
    if (Paths.empty())
        return false;
    TWindowDisabler disabled(this);
    QElapsedTimer timer;
    timer.start();
    // The list shows each file's messages as it is done; the listed source changes once all
    // are (or the user stopped), so nothing is shown or written of the rows until then.
    TMessageList::TSnapshot before = FList->Snapshot();
    TFilesListed listed;
    try {
        listed = FMailFiles->Run(Paths, CurrentFilter(), [this, &before] {
            // Once a file is done the new list replaces the old one whatever happens next: the
            // old index goes now, not after the new one is whole.
            if (!FListed.Empty()) {
                before = {};
                FListed = {};
                FStale = false;
                FStaleParts.clear();
            }
            UpdateStatus();
        });
    } catch (...) {
        FList->Restore(std::move(before));
        UpdateStatus();
        throw;
    }
    if (listed.Counts.Done == 0) {
        FList->Restore(std::move(before));
        FLoadNote = tr("Reading of the mail files cancelled: the list is as it was.");
        UpdateStatus();
        return false;
    }
    FListed = listed.Listed; // the index is shared, not copied
    FListName = Name;
    FStale = false;
    FStaleParts.clear();
    const bool whole = ListMessages(nullptr);
    FList->SortAgain(KeepSort);
    FLoadNote = whole ? TMailFilesAction::Note(listed, SecondsSince(timer)) : QString();
    UpdateStatus();
    if (const QString problems = TMailFilesAction::ProblemsText(listed); !problems.isEmpty())
        FDialogs.ShowError(this, Name, problems);
    return true;
}

bool TMainWindow::LoadMailFile(const std::string& Path)
{
    // A per-message folder is listed as several parts, one per message file, read-only like a
    // mail file.
    if (IsMessageFolder(Path)) {
        const QString name = LocalText(MailFolderNameOf(Path).Folder);
        if (!LoadMailFiles({ Path }, name))
            return false;
        if (FListed.Emails->empty() && FListed.Parts.empty()) {
            FDialogs.ShowInformation(
                this, tr("Open Folder"), tr("\"%1\" holds no message files in cur or new.").arg(LocalText(Path)));
            return false;
        }
        FTree->ShowCounts(Path, FListed.Emails->size(), FListed.DeletedCount);
        return true;
    }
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
        FLoadNote = tr("Scan of \"%1\" cancelled: the list is as it was.").arg(LocalText(Path));
        UpdateStatus();
        return false;
    }
    // A file that holds no message (empty, binary, a summary file, a message saved without its
    // separator line) is said in a box; the list stays as it was and the file gets no tree node.
    if (indexed.Listed.Emails->empty() && indexed.Problem.empty()) {
        FDialogs.ShowInformation(this, tr("Open File"),
            indexed.WithoutSeparator.empty()
                ? tr("\"%1\" holds no messages: it is empty or not a mail file. Open the mail file itself, "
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
    FStaleParts.clear();
    const bool whole = ListMessages(&bodies);
    FList->SortAgain(KeepSort);
    // Bytes outside every message are never hidden: the ones holding text are listed as fragments.
    const QString seconds = QLocale().toString(SecondsSince(timer), 'f', 2);
    const QString outside = QLocale().toString(indexed.BytesInNoMessage);
    const int outsideCount = PluralCount(indexed.BytesInNoMessage);
    if (FListed.Emails->empty())
        FLoadNote = tr("No messages found before the read error");
    else if (indexed.BytesInNoMessage > 0)
        FLoadNote = whole
            ? tr("Loaded in %1 s; %2 bytes of the file lie in no message", nullptr, outsideCount).arg(seconds, outside)
            : tr("%1 bytes of the file lie in no message", nullptr, outsideCount).arg(outside);
    else if (whole)
        FLoadNote = tr("Loaded in %1 s").arg(seconds);
    else
        FLoadNote.clear(); // FSearchNote says what the list holds
    UpdateStatus();
    FTree->ShowCounts(Path, FListed.Emails->size(), FListed.DeletedCount);
    if (!problem.empty())
        FDialogs.ShowError(this, tr("Error"), LocalText(problem));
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
    std::vector<TPartNotSearched> notSearched;
    const TFilterResult result
        = FFilter->Run(FListed, CurrentFilter(), Bodies, ui->chkOnlyOnDisk->isChecked(), &notSearched);
    FSearchNote = TFilterAction::Note(result, FListed.Count());
    MarkStaleParts(notSearched);
    return !result.Cancelled;
}

void TMainWindow::Relist()
{
    // "Deleted only" before anything is listed: the deleted messages of every mail file found.
    if (FListed.Empty()) {
        if (ui->chkDeletedOnly->isChecked() && !FTree->MailFiles().empty())
            LoadMailFiles(FTree->FilesOf(FTree->AllFilesNode()), FTree->AllFilesNode()->text(0));
        return;
    }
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
    if (FListed.Empty())
        return;
    // A disk image is not a mail file, and a list of several is searched file by file: their
    // messages are listed again instead.
    if (FListed.Carved() || FListed.Several())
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
    // Added to what the tree holds: a file found before and not now (the search was cancelled,
    // the file is gone) stays, greyed when it is gone.
    FTree->AddFiles(FAutoScan.Run());
    FTree->CheckFiles();
    RememberFiles();
}

void TMainWindow::CheckAll()
{
    FList->CheckShown();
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
    const int count = static_cast<int>(Count);
    return Count == 1 ? TMainWindow::tr("the selected message")
                      : TMainWindow::tr("the %Ln selected messages", nullptr, count);
}

} // namespace

void TMainWindow::ExportChecked()
{
    std::vector<size_t> nums = FList->CheckedNums();
    // Nothing checked: the highlighted rows are what the user means, once asked.
    if (const std::vector<size_t> selected = FList->SelectedNums(); nums.empty() && !selected.empty()) {
        const int count = static_cast<int>(selected.size());
        if (!FDialogs.AskYesNo(this, tr("Export Selected"),
                count == 1 ? tr("No message is checked. Export the selected message?")
                           : tr("No message is checked. Export the %Ln selected messages?", nullptr, count)))
            return;
        nums = selected;
    }
    FExport.Run(FListed, nums, FFileSystemSync);
}

void TMainWindow::SetHomeFolder(std::string Home)
{
    FAutoScan.SetHomeFolder(Home);
    FRestore.SetHomeFolder(std::move(Home));
    FStatus->ShowWarning(FRestore.ThunderbirdWarning());
}

void TMainWindow::RestoreChecked()
{
    std::vector<size_t> nums = FList->CheckedNums();
    const std::vector<size_t> listed = FList->ListedNums();
    // Nothing checked: the highlighted rows, or every listed one, as the user picks.
    if (const std::vector<size_t> selected = FList->SelectedNums(); nums.empty() && !selected.empty()) {
        const int all = static_cast<int>(listed.size());
        const QStringList choices { SelectedMessages(selected.size()), tr("all %Ln listed messages", nullptr, all) };
        const int chosen
            = FDialogs.ChooseItem(this, tr("Restore As Mail Folder"), tr("No message is checked. Restore:"), choices);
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
    QString note = TDiskScanAction::Note(scanned, Source, SecondsSince(timer));
    FScans[Source] = { std::move(scanned.Listed), std::move(note) };
    FTree->AddScan(Source);
    ListScan(Source);
    if (!scanned.MailFilesNotRead.empty())
        FDialogs.ShowError(
            this, tr("Scan Disk Or Image"), TDiskScanAction::MailFilesNotReadText(scanned.MailFilesNotRead));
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
    FStaleParts.clear();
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
    // once, each row after it only says so in place. Of a list of several mail files only the
    // rows of the file gone or changed do.
    if (FStale || (FListed.Several() && FStaleParts.contains(FListed.PartOf(static_cast<size_t>(num))))) {
        FMessageView->ShowNotice(StaleText());
        return;
    }
    // The view reads on through this handle, which must be of the file (or scanned disk) the
    // message's index is of.
    std::shared_ptr<const TReadOnlyFile> file;
    try {
        file = FListed.OpenOf(static_cast<size_t>(num));
    } catch (const EFileError& e) {
        // EFOpenError (gone, or no longer readable) or EFileReplacedError (another file now).
        MarkStale(QString::fromLocal8Bit(e.what()), false, num);
        return;
    }
    FMessageView->ShowMessage(std::move(file), FListed.EmailAt(static_cast<size_t>(num)));
}

void TMainWindow::MarkStale(const QString& Why, bool Told, int Num)
{
    if (FListed.Several()) {
        const size_t part = FListed.PartOf(static_cast<size_t>(std::max(Num, 0)));
        const bool known = FStaleParts.contains(part);
        FStaleParts.insert(part);
        FMessageView->ShowNotice(StaleText());
        if (known)
            return;
    } else {
        FMessageView->ShowNotice(tr(kStaleListText));
        if (FStale)
            return;
        FStale = true;
    }
    UpdateStatus();
    if (!Told)
        FDialogs.ShowError(this, QApplication::applicationDisplayName(),
            tr("%1\n\nThe list stays as it was, marked as out of date. Press F5 (File > Reload) to read the mail "
               "file again.",
                "%1: what changed in the mail file")
                .arg(Why));
}

void TMainWindow::MarkStaleParts(const std::vector<TPartNotSearched>& Parts)
{
    // Each file is said in a box once; a search again only keeps it marked.
    const TPartNotSearched* first = nullptr;
    for (const TPartNotSearched& part : Parts)
        if (FStaleParts.insert(part.Part).second && !first)
            first = &part;
    if (!first)
        return;
    UpdateStatus();
    FDialogs.ShowError(this, QApplication::applicationDisplayName(),
        tr("%1\n\nIts messages were not searched, so none of them is listed; it is marked as out of date. Press F5 "
           "(File > Reload) to read the mail files again.",
            "%1: why a mail file was not searched")
            .arg(LocalText(first->Reason)));
}

QString TMainWindow::StaleText() const
{
    if (!FListed.Several())
        return FStale ? tr(kStaleListText) : QString();
    if (FStaleParts.empty())
        return {};
    QStringList names;
    for (const size_t part : FStaleParts)
        names << LocalText(MailFolderNameOf(FListed.Parts[part].Source()).Folder);
    names.removeDuplicates(); // the message files of one per-message folder
    return tr("Changed or gone since listed: %1 (its messages are not shown). Press F5 to reload.")
        .arg(names.join(QStringLiteral(", ")));
}

void TMainWindow::Reload()
{
    if (FListed.Empty())
        return;
    if (FListed.Several()) {
        LoadMailFiles(FListed.Paths(), FListName, true);
        return;
    }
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
    FStatus->ShowCounts(rows.rowCount(), rows.MessageCount(), rows.CheckedCount(), FListed.DeletedCount,
        std::max<size_t>(1, FListed.SourceCount()));
    QStringList notes;
    if (const TSearchedRows& shown = *FList->Shown(); shown.Searching())
        notes << (shown.Unsearched() > 0
                ? tr("Search shows %1 of %2 listed (still reading %3)")
                      .arg(QLocale().toString(shown.rowCount()), QLocale().toString(rows.rowCount()),
                          QLocale().toString(static_cast<qulonglong>(shown.Unsearched())))
                : tr("Search shows %1 of %2 listed")
                      .arg(QLocale().toString(shown.rowCount()), QLocale().toString(rows.rowCount())));
    if (FFilterOn && !FListed.Empty())
        notes << tr("Keyword \"%1\": %Ln matches", nullptr, rows.rowCount()).arg(ui->txtFilter->text());
    if (FFilterOn && !FSearchNote.isEmpty())
        notes << FSearchNote;
    if (!FLoadNote.isEmpty())
        notes << FLoadNote;
    FStatus->ShowNote(notes.join(QStringLiteral(" | ")));
    FStatus->ShowStale(StaleText());
    // Only a disk scan knows which messages no mail file holds.
    ui->chkOnlyOnDisk->setEnabled(FListed.Carved());
    UpdateTitle();
}

void TMainWindow::UpdateTitle()
{
    // The listed folder's name first, as desktop windows name their document.
    if (FListed.Several()) {
        setWindowTitle(QStringLiteral("%1 - Quillmend").arg(FListName));
        return;
    }
    const std::string& path = FListed.Path;
    if (path.empty()) {
        setWindowTitle(QStringLiteral("Quillmend"));
        return;
    }
    const std::string name = LastElement(path);
    setWindowTitle(QStringLiteral("%1 - Quillmend").arg(LocalText(name.empty() ? path : name)));
}

} // namespace quillmend
