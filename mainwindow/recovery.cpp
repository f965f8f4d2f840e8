// The main window's ways to get mail back beyond the list of one mail file: opening a file
// handed over by the desktop (command line, drop), restoring messages into a Thunderbird profile,
// and finding mail on a disk image or a partition.

#include "discovery/profiles.h"
#include "mailbox/batchresult.h"
#include "mailbox/bodysearch.h"
#include "mailbox/carver.h"
#include "mailbox/emailrange.h"
#include "mailbox/restore.h"
#include "mainwindow/application.h"
#include "mainwindow/foundemailsmodel.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/speedbutton.h"
#include "mainwindow/windowdisabler.h"
#include "platform/casetable.h"
#include "platform/fileio.h"
#include "platform/foldsearch.h"
#include "ui_mainwindow.h"
#include "widgets/progressdialog.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QMimeData>
#include <QStatusBar>
#include <QTreeWidget>
#include <QUrl>
#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>

namespace quillmend {

namespace {

// Paths and exception texts are kept as the system's own bytes and decoded here for display. The
// length is passed along, so a null byte inside does not end the text early.
QString LocalText(const std::string& Bytes)
{
    return QString::fromLocal8Bit(Bytes.data(), static_cast<qsizetype>(Bytes.size()));
}

// The first local file among the URLs dragged, or empty.
std::string DroppedFile(const QMimeData* Data)
{
    if (!Data || !Data->hasUrls())
        return {};
    // A drop may mix web links and files: remote URLs are passed over, and local files after the
    // first are ignored.
    for (const QUrl& url : Data->urls())
        if (url.isLocalFile())
            return QFile::encodeName(url.toLocalFile()).toStdString();
    return {};
}

// Each batch of found messages of a carving scan goes to Found.
class TCarveWindowListener : public ICarveListener {
public:
    explicit TCarveWindowListener(std::function<void(const TCarveResults&)> Found)
        : FFound(std::move(Found))
    {
    }
    void Found(const TCarveResults& Results, const TCarveBatch&) override { FFound(Results); }

private:
    // The results are passed by reference and stay the carver's: a receiver that keeps them has to
    // copy, as ShowCarvedSoFar does.
    std::function<void(const TCarveResults&)> FFound;
};

} // namespace

// Needs ui built and lvFoundEmails already given its model, because the view's selection model is
// connected here and a later setModel would replace it. Each new item is placed relative to an
// earlier one: the toolbar runs sbExport, restore, scan, while the File menu, where insertAction
// puts an item before the given one, runs scan, restore, actCheckAll.
void TMainWindow::SetUpRecovery()
{
    setAcceptDrops(true);
    QToolButton* restore = AddToolbarButton(
        "sbRestore", QStringLiteral("Restore As Mail Folder"), QStringLiteral(":/glyphs/restore.svg"), ui->sbExport);
    connect(restore, &QToolButton::clicked, this, [this] { RunHandler([this] { RestoreChecked(); }); });
    auto* action = new QAction(QStringLiteral("&Restore As Mail Folder..."), this);
    action->setObjectName(QStringLiteral("actRestore"));
    ui->mnuFile->insertAction(ui->actCheckAll, action);
    connect(action, &QAction::triggered, this, [this] { RunHandler([this] { RestoreChecked(); }); });

    QToolButton* scan = AddToolbarButton(
        "sbScanDisk", QStringLiteral("Scan Disk Or Image"), QStringLiteral(":/glyphs/scandisk.svg"), restore);
    connect(scan, &QToolButton::clicked, this, [this] { RunHandler([this] { ScanDisk(); }); });
    auto* scanAction = new QAction(QStringLiteral("&Scan Disk Or Image..."), this);
    scanAction->setObjectName(QStringLiteral("actScanDisk"));
    ui->mnuFile->insertAction(action, scanAction);
    connect(scanAction, &QAction::triggered, this, [this] { RunHandler([this] { ScanDisk(); }); });

    FStatusCarve = new QLabel(this);
    FStatusCarve->setObjectName(QStringLiteral("lblStatusCarve"));
    ui->statusBar->addWidget(FStatusCarve);
    connect(ui->lvFoundEmails->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
        &TMainWindow::ShowCarveInfo);
    // A reset model drops the current row without a currentRowChanged signal, so the label has to
    // follow modelReset too or it would go on describing a row that is gone.
    connect(FFoundEmails, &QAbstractItemModel::modelReset, this, &TMainWindow::ShowCarveInfo);

    FStatusWarning = new QLabel(this);
    FStatusWarning->setObjectName(QStringLiteral("lblStatusWarning"));
    FStatusWarning->setStyleSheet(QStringLiteral("QLabel { color: #a00000; }"));
    ui->statusBar->insertWidget(0, FStatusWarning);
    ShowThunderbirdWarning();
}

// After has to be a QToolButton, as the cast is not checked, and a member of layToolbar. The new
// button copies its size limits and icon size and takes the next place: with After at index 3 it
// lands at 4. The central widget owns it.
QToolButton* TMainWindow::AddToolbarButton(
    const char* Name, const QString& Caption, const QString& Glyph, QWidget* After)
{
    auto* button = new TSpeedButton(ui->centralwidget);
    button->setObjectName(QString::fromLatin1(Name));
    button->setMinimumSize(After->minimumSize());
    button->setMaximumSize(After->maximumSize());
    button->setText(Caption);
    button->setIcon(QIcon(Glyph));
    button->setIconSize(static_cast<QToolButton*>(After)->iconSize());
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    ui->layToolbar->insertWidget(ui->layToolbar->indexOf(After) + 1, button);
    return button;
}

void TMainWindow::dragEnterEvent(QDragEnterEvent* Event)
{
    // Qt sends the drop only if the drag was accepted here, so a drag without a local file shows
    // as refused.
    if (!DroppedFile(Event->mimeData()).empty())
        Event->acceptProposedAction();
}

void TMainWindow::dropEvent(QDropEvent* Event)
{
    const std::string path = DroppedFile(Event->mimeData());
    if (path.empty())
        return;
    Event->acceptProposedAction();
    // path is captured by reference, so the handler has to run before this method returns.
    RunHandler([this, &path] { OpenMailFile(path); });
}

void TMainWindow::SetHomeFolder(std::string Home)
{
    FHomeFolder = std::move(Home);
    ShowThunderbirdWarning();
}

// One profile in use is enough for the warning. The profiles are looked up on each call and not
// watched in between, so the label is only as fresh as the last call.
void TMainWindow::ShowThunderbirdWarning()
{
    const std::vector<TThunderbirdProfile> profiles = FindThunderbirdProfiles(FHomeFolder);
    const bool running
        = std::any_of(profiles.begin(), profiles.end(), [](const TThunderbirdProfile& p) { return p.InUse; });
    FStatusWarning->setText(running ? QStringLiteral("Thunderbird is running: do not compact folders there now, "
                                                     "compacting destroys the deleted mail this program can still see.")
                                    : QString());
    FStatusWarning->setVisible(running);
}

// An empty result tells RestoreChecked to stop: nothing is listed, or the user said no. Checked
// messages are taken without a question; with none checked the offer covers the rows of the list,
// not the whole of FEmails.
std::vector<size_t> TMainWindow::RestoreSelection()
{
    std::vector<size_t> nums = CheckedEmails();
    if (!nums.empty())
        return nums;
    const QAbstractItemModel* rows = ui->lvFoundEmails->model();
    if (rows->rowCount() == 0) {
        FDialogs.ShowInformation(this, QStringLiteral("Information"),
            QStringLiteral("No message is listed: open a mail file first, then restore its messages."));
        return nums;
    }
    if (!FDialogs.AskYesNo(this, QStringLiteral("Restore As Mail Folder"),
            QStringLiteral("No message is checked. Restore all %1 listed messages?").arg(rows->rowCount())))
        return nums;
    // The order the user sees, as for the checked ones.
    for (int row = 0; row < rows->rowCount(); ++row)
        nums.push_back(static_cast<size_t>(
            rows->index(row, TFoundEmailsModel::ItemNum).data(TFoundEmailsModel::MessageNumberRole).toInt()));
    return nums;
}

// An empty path stops the restore. When no profile has its Local Folders, the list of choices is
// skipped and the folder dialog comes up at once.
std::string TMainWindow::RestoreFolder()
{
    // Each profile's Local Folders first: a mail file put there shows as a folder of its own once
    // Thunderbird starts again.
    std::vector<std::string> folders;
    QStringList items;
    for (const TThunderbirdProfile& profile : FindThunderbirdProfiles(FHomeFolder)) {
        if (!profile.LocalFoldersExist)
            continue;
        folders.push_back(profile.LocalFolders);
        // The path leads each item so that profiles can be told apart, since
        // TQtDialogs::ChooseItem finds the choice by its text. All three values go into one arg
        // call, so a percent sign and digit in a path are not taken for a placeholder.
        items << QStringLiteral("%1 (Thunderbird profile \"%2\"%3)")
                     .arg(LocalText(profile.LocalFolders),
                         LocalText(std::filesystem::path(profile.Folder).filename().string()),
                         profile.InUse ? QStringLiteral(", Thunderbird is running") : QString());
    }
    const QString title = QStringLiteral("Select Where To Restore The Mail Folder");
    if (!folders.empty()) {
        items << QStringLiteral("Other folder...");
        const int chosen = FDialogs.ChooseItem(this, QStringLiteral("Restore As Mail Folder"),
            QStringLiteral("Put the recovered mail folder into:"), items);
        if (chosen < 0)
            return {};
        // folders and items grow in step, so an index into one fits the other, and "Other
        // folder..." is one past the end of folders. With two profiles listed, 0 and 1 return
        // their folders, while 2 is not below the size and falls through to the folder dialog.
        if (static_cast<size_t>(chosen) < folders.size())
            return folders[static_cast<size_t>(chosen)];
    }
    return FDialogs.SelectFolder(title, std::string(), true);
}

// Both questions come before the source is opened and the window disabled, so giving up at either
// leaves nothing to undo. Exceptions other than the two caught below pass on to the caller.
void TMainWindow::RestoreChecked()
{
    const std::vector<size_t> nums = RestoreSelection();
    if (nums.empty())
        return;
    const std::string folder = RestoreFolder();
    if (folder.empty())
        return;
    // One handle for the whole restore, checked to be the file the list was read from.
    const std::unique_ptr<TReadOnlyFile> source = OpenListedSource();
    TRestoreResult result;
    {
        // The block ends before the result is shown, so the progress window and then the disabler
        // are destroyed by the time ShowRestoreResult opens its message.
        TWindowDisabler disabled(this);
        TProgressDialog progress(QStringLiteral("Please Wait Restoring Emails"),
            QStringLiteral("Please Wait Restoring Emails ......"), false);
        try {
            // The numbers are indexes into FEmails, so both must come from the same listing.
            result = RestoreMessages(
                *source, *FEmails, nums, RestoreTargetIn(folder, FCurrentFile), &progress, FFileSystemSync);
        } catch (const EFCreateError& e) {
            FDialogs.ShowError(
                this, QStringLiteral("Error"), LocalText(e.what()) + QStringLiteral(" Nothing was written."));
            return;
        } catch (const EWriteError& e) {
            FDialogs.ShowError(
                this, QStringLiteral("Error"), LocalText(e.what()) + QStringLiteral(" Nothing was written."));
            return;
        }
    }
    ShowRestoreResult(result, nums.size(), folder);
}

void TMainWindow::ShowRestoreResult(const TRestoreResult& Result, size_t, const std::string& Folder)
{
    const std::string& written = Result.File.Path;
    const TBatchReport report = RenderBatchResult(Result, TBatchJob::Restore, Folder, written);
    QString text = LocalText(report.Text());
    // The profile is looked up from the path written, not from the choice made in RestoreFolder,
    // so a folder picked by hand is checked as well.
    if (!written.empty())
        if (const std::optional<TThunderbirdProfile> profile = ProfileAround(written); profile && profile->InUse)
            text += QStringLiteral("\n\nThunderbird is running with this profile: restart Thunderbird to show the "
                                   "new folder.");
    if (report.Problem)
        FDialogs.ShowError(this, QStringLiteral("Error"), text);
    else
        FDialogs.ShowInformation(this, QStringLiteral("Information"), text);
}

// Lists the scanned messages again, with the current filter and sort, without another scan of the
// disk. False means that Path is not the scanned source now shown and that nothing was changed.
bool TMainWindow::RelistCarved(const std::string& Path)
{
    // Shared pointers compare by address: the test asks whether FEmails is the very array the last
    // scan left, not whether two lists have equal contents.
    if (!FCarvedEmails || FCarvedEmails != FEmails || Path != FCurrentFile)
        return false;
    TWindowDisabler disabled(this);
    const std::unique_ptr<TReadOnlyFile> source = OpenListedSource();
    std::optional<TCaseFoldSearcher> keyword;
    if (FilterOn())
        keyword.emplace(FilterKeyword());
    FFoundEmails->Reset(FEmails);
    // The source and the keyword go together: both are given when the filter is on, and both are
    // null when it is off.
    ListEmails(keyword ? source.get() : nullptr, keyword ? &*keyword : nullptr);
    if (FSorted)
        SortRows(FSortState.Column);
    UpdateStatus();
    return true;
}

// A scanned list comes from a device or an image, which has to be opened with TDiskOrImage; other
// lists use the normal open.
std::unique_ptr<TReadOnlyFile> TMainWindow::OpenListedSource() const
{
    auto file = FCarvedEmails && FCarvedEmails == FEmails
        ? std::make_unique<TReadOnlyFile>(FCurrentFile, TDiskOrImage {})
        : std::make_unique<TReadOnlyFile>(FCurrentFile);
    // The check is made on the open handle, so what was checked is what the caller goes on to
    // read, even if the path comes to name another file.
    CheckCurrentFile(*file);
    return file;
}

void TMainWindow::ScanDisk()
{
    // Devices are offered only here: the normal open refuses them.
    const TOpenFileDialog dialog { QStringLiteral("Scan Disk Or Image"), QStringLiteral("Disk Image Or Device (*)"),
        QStringLiteral("/dev"), true };
    // The last field above sets Devices, which makes TQtDialogs list device files as well.
    const QString chosen = FDialogs.GetOpenFileName(this, dialog);
    if (chosen.isEmpty())
        return;
    ScanDiskOrImage(QFile::encodeName(chosen).toStdString());
}

// Runs the scan and makes its messages the current list. While Carve works, the listener shows
// interim lists through ShowCarvedSoFar; afterwards the final results replace them, and only then
// are the filter, the sort and the carve details applied.
void TMainWindow::ScanDiskOrImage(const std::string& Source)
{
    // Opened before anything in the window changes, so if this throws, the old list and its file
    // stay current.
    const TReadOnlyFile source(Source, TDiskOrImage {});
    TWindowDisabler disabled(this);
    QElapsedTimer timer;
    timer.start();
    // The time left shows in the window's label (TCarver::TimeLeftLabel).
    TProgressDialog progress(QStringLiteral("Scanning Disk Or Image"), QStringLiteral("Looking for mail ......"), true);
    TCarveWindowListener listener([this](const TCarveResults& Results) { ShowCarvedSoFar(Results); });
    // The carver is given pointers to progress and listener, so both are declared before it and
    // outlive it.
    TCarver carver(&progress, &listener);
    // Messages still in a mail file the user knows of are marked, so that the ones only on the
    // disk stand out.
    for (QTreeWidgetItem* root : { FAutoScanRoot, FAddedRoot })
        for (int i = 0; i < root->childCount(); ++i) {
            try {
                carver.AddMailFile(NodePath(root->child(i)));
            } catch (const std::exception&) {
                // A mail file gone or unreadable marks nothing.
            }
        }
    // The source is current from here on: the rows shown while the scan runs are its messages.
    FCurrentFile = Source;
    // Taken from the open handle, so it identifies what is being scanned and not whatever the path
    // may name later.
    FCurrentFileId = source.Identity();
    ui->tvFiles->setCurrentItem(nullptr);
    const TCarveResults results = carver.Carve(TFileCarveSource(source));

    auto emails = std::make_shared<const TEmailArray>(results.Emails);
    // Runs parallel to the messages: entry i describes message i, so both have to be replaced from
    // the same results.
    FCarveInfo = results.Info;
    FFoundEmails->Reset(emails);
    FEmails = emails;
    // From here the two pointers are equal, which is how OpenListedSource, RelistCarved and
    // CarveInfoText know that the list shown is a scanned one. This comes last because emails is
    // moved away.
    FCarvedEmails = std::move(emails);
    // Counted over all messages found, before the filter picks the rows, so the keyword does not
    // change the number.
    FDeletedInFile = static_cast<size_t>(std::count_if(FEmails->begin(), FEmails->end(), MarkedDeleted));
    std::optional<TCaseFoldSearcher> keyword;
    if (FilterOn())
        keyword.emplace(FilterKeyword());
    ListEmails(keyword ? &source : nullptr, keyword ? &*keyword : nullptr);
    if (FSorted)
        SortRows(FSortState.Column);
    ShowSortIndicator();

    // Mark points to one of the bool members of TCarveInfo, so one lambda serves both counts. With
    // 10 messages of which 3 have InMailFile set, count(&TCarveInfo::InMailFile, false) gives 7.
    const auto count = [&](bool TCarveInfo::*Mark, bool On) {
        return std::count_if(
            FCarveInfo.begin(), FCarveInfo.end(), [&](const TCarveInfo& Info) { return Info.*Mark == On; });
    };
    FLoadNote = QStringLiteral("%1 \"%2\": %3 messages found, %4 only on disk, %5 end at a damaged block")
                    .arg(results.Cancelled ? QStringLiteral("Scan cancelled of") : QStringLiteral("Scanned"),
                        LocalText(Source))
                    .arg(FEmails->size())
                    .arg(count(&TCarveInfo::InMailFile, false))
                    .arg(count(&TCarveInfo::DamagedEnd, true));
    if (!results.Unreadable.empty())
        FLoadNote += QStringLiteral(", %1 unreadable blocks skipped").arg(results.Unreadable.size());
    // Read after listing and sorting, so the time covers them as well as the scan; 1530 ms shows
    // as 1.53 with the locale's decimal sign.
    FLoadNote += QStringLiteral(" (%1 s)").arg(QLocale().toString(timer.elapsed() / 1000.0, 'f', 2));
    UpdateStatus();
    ShowCarveInfo();
}

// Shows the messages found up to now, called by the listener while Carve is still running. Each
// call lists everything afresh: after 1000 messages and then 100 more, the second call copies and
// adds 1100 rows.
void TMainWindow::ShowCarvedSoFar(const TCarveResults& Results)
{
    // Copied: the carver keeps changing its list; the model shares this one.
    auto emails = std::make_shared<const TEmailArray>(Results.Emails);
    FFoundEmails->Reset(emails);
    // FCarvedEmails is left alone, so it differs from FEmails and CarveInfoText stays empty until
    // the scan ends. Until then FCarveInfo does not belong to these rows.
    FEmails = std::move(emails);
    for (size_t i = 0; i < FEmails->size(); ++i)
        AddEmailRow(i);
    ShowPendingRows();
    UpdateStatus();
}

// Describes the current row, or returns an empty text when there is none or the list is not the
// scanned one. A message at 4096 with one copy and no marks set reads "Found at byte 4096, 1 copy,
// only on disk".
QString TMainWindow::CarveInfoText() const
{
    const QModelIndex current = ui->lvFoundEmails->currentIndex();
    if (!current.isValid() || !FCarvedEmails || FCarvedEmails != FEmails)
        return {};
    const int num = current.data(TFoundEmailsModel::MessageNumberRole).toInt();
    // The sign is tested first, since a negative number cast to size_t would become a huge index.
    if (num < 0 || static_cast<size_t>(num) >= FCarveInfo.size())
        return {};
    const TCarveInfo& info = FCarveInfo[static_cast<size_t>(num)];
    QStringList parts;
    parts << QStringLiteral("Found at byte %1").arg((*FEmails)[static_cast<size_t>(num)].MessageStart);
    parts << (info.Copies == 1 ? QStringLiteral("1 copy") : QStringLiteral("%1 copies").arg(info.Copies));
    if (info.DamagedEnd)
        parts << QStringLiteral("ends at a damaged block");
    if (info.Version)
        parts << QStringLiteral("other versions found");
    if (info.ValuesCut)
        parts << QStringLiteral("header values cut at %1 bytes").arg(TCarver::MaxCarvedValue);
    parts << (info.InMailFile ? QStringLiteral("also in a mail file") : QStringLiteral("only on disk"));
    return parts.join(QStringLiteral(", "));
}

void TMainWindow::ShowCarveInfo()
{
    const QString text = CarveInfoText();
    FStatusCarve->setText(text);
    // An empty label is hidden so that it takes no room in the status bar.
    FStatusCarve->setVisible(!text.isEmpty());
}

} // namespace quillmend
