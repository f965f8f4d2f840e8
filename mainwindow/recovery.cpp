// The main window's ways to get mail back beyond the list of one mail file: opening a file
// handed over by the desktop (command line, drop), restoring messages into a Thunderbird profile.

#include "discovery/profiles.h"
#include "mailbox/restore.h"
#include "mainwindow/application.h"
#include "mainwindow/foundemailsmodel.h"
#include "mainwindow/frmMainWindow.h"
#include "mainwindow/speedbutton.h"
#include "mainwindow/windowdisabler.h"
#include "platform/fileio.h"
#include "ui_frmMainWindow.h"
#include "widgets/parsewaitfrm.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QLabel>
#include <QMimeData>
#include <QStatusBar>
#include <QUrl>
#include <algorithm>
#include <filesystem>
#include <optional>

namespace quillmend {

namespace {

// How many failed messages the closing error box names; the rest it only counts.
constexpr size_t kFailuresNamed = 5;

QString LocalText(const std::string& Bytes)
{
    return QString::fromLocal8Bit(Bytes.data(), static_cast<qsizetype>(Bytes.size()));
}

// The first local file among the URLs dragged, or empty.
std::string DroppedFile(const QMimeData* Data)
{
    if (!Data || !Data->hasUrls())
        return {};
    for (const QUrl& url : Data->urls())
        if (url.isLocalFile())
            return QFile::encodeName(url.toLocalFile()).toStdString();
    return {};
}

} // namespace

void TfrmMain::SetUpRecovery()
{
    setAcceptDrops(true);
    QToolButton* restore = AddToolbarButton(
        "sbRestore", QStringLiteral("Restore As Mail Folder"), QStringLiteral(":/glyphs/restore.svg"), ui->sbSaveEmail);
    connect(restore, &QToolButton::clicked, this, [this] { RunHandler([this] { sbRestoreClick(); }); });
    auto* action = new QAction(QStringLiteral("&Restore As Mail Folder..."), this);
    action->setObjectName(QStringLiteral("actRestore"));
    ui->File1->insertAction(ui->actCheckAll, action);
    connect(action, &QAction::triggered, this, [this] { RunHandler([this] { sbRestoreClick(); }); });

    FStatusWarning = new QLabel(this);
    FStatusWarning->setObjectName(QStringLiteral("lblStatusWarning"));
    FStatusWarning->setStyleSheet(QStringLiteral("QLabel { color: #a00000; }"));
    ui->statusBar->insertWidget(0, FStatusWarning);
    ShowThunderbirdWarning();
}

QToolButton* TfrmMain::AddToolbarButton(const char* Name, const QString& Caption, const QString& Glyph, QWidget* After)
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

void TfrmMain::dragEnterEvent(QDragEnterEvent* Event)
{
    if (!DroppedFile(Event->mimeData()).empty())
        Event->acceptProposedAction();
}

void TfrmMain::dropEvent(QDropEvent* Event)
{
    const std::string path = DroppedFile(Event->mimeData());
    if (path.empty())
        return;
    Event->acceptProposedAction();
    RunHandler([this, &path] { OpenMailFile(path); });
}

void TfrmMain::SetHomeFolder(std::string Home)
{
    FHomeFolder = std::move(Home);
    ShowThunderbirdWarning();
}

void TfrmMain::ShowThunderbirdWarning()
{
    const std::vector<TThunderbirdProfile> profiles = FindThunderbirdProfiles(FHomeFolder);
    const bool running
        = std::any_of(profiles.begin(), profiles.end(), [](const TThunderbirdProfile& p) { return p.InUse; });
    FStatusWarning->setText(running ? QStringLiteral("Thunderbird is running: do not compact folders there now, "
                                                     "compacting destroys the deleted mail this program can still see.")
                                    : QString());
    FStatusWarning->setVisible(running);
}

std::vector<size_t> TfrmMain::RestoreSelection()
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

std::string TfrmMain::RestoreFolder()
{
    // Each profile's Local Folders first: a mail file put there shows as a folder of its own once
    // Thunderbird starts again.
    std::vector<std::string> folders;
    QStringList items;
    for (const TThunderbirdProfile& profile : FindThunderbirdProfiles(FHomeFolder)) {
        if (!profile.LocalFoldersExist)
            continue;
        folders.push_back(profile.LocalFolders);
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
        if (static_cast<size_t>(chosen) < folders.size())
            return folders[static_cast<size_t>(chosen)];
    }
    return FDialogs.SelectFolder(title, std::string(), true);
}

void TfrmMain::sbRestoreClick()
{
    const std::vector<size_t> nums = RestoreSelection();
    if (nums.empty())
        return;
    const std::string folder = RestoreFolder();
    if (folder.empty())
        return;
    // One handle for the whole restore, checked to be the file the list was read from.
    const TReadOnlyFile source(FCurrentFile);
    CheckCurrentFile(source);
    TRestoreResult result;
    {
        TWindowDisabler disabled(this);
        TParseWaitProgress progress(QStringLiteral("Please Wait Restoring Emails"),
            QStringLiteral("Please Wait Restoring Emails ......"), false);
        try {
            result = RestoreMessages(
                source, *FEmails, nums, RestoreTargetIn(folder, FCurrentFile), &progress, FFileSystemSync);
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

void TfrmMain::ShowRestoreResult(const TRestoreResult& Result, size_t Count, const std::string& Folder)
{
    const std::string& written = Result.File.Path;
    QString text;
    if (Result.File.AlreadyThere)
        text
            = QStringLiteral("A mail folder with the very same messages is already there: \"%1\". Nothing was written.")
                  .arg(LocalText(written));
    else if (!written.empty())
        text = QStringLiteral("%1 of %2 messages were restored into the new mail folder \"%3\".")
                   .arg(Result.Restored)
                   .arg(Count)
                   .arg(LocalText(written));
    if (!written.empty())
        if (const std::optional<TThunderbirdProfile> profile = ProfileAround(written); profile && profile->InUse)
            text += QStringLiteral("\n\nThunderbird is running with this profile: restart Thunderbird to show the "
                                   "new folder.");
    if (Result.AllDone()) {
        FDialogs.ShowInformation(this, QStringLiteral("Information"), text);
        return;
    }
    QString problems = QStringLiteral("%1 of %2 messages could not be restored into \"%3\":\n")
                           .arg(Result.Failures.size())
                           .arg(Count)
                           .arg(LocalText(Folder));
    for (size_t i = 0; i < Result.Failures.size() && i < kFailuresNamed; ++i)
        problems
            += QStringLiteral("\nmessage %1: %2").arg(Result.Failures[i].Num).arg(LocalText(Result.Failures[i].Reason));
    if (Result.Failures.size() > kFailuresNamed)
        problems += QStringLiteral("\n... and %1 more.").arg(Result.Failures.size() - kFailuresNamed);
    if (Result.Failures.empty())
        problems.clear();
    if (!Result.FlushFailure.empty())
        problems += QStringLiteral(
            "\n\nThe new mail folder in \"%1\" may not be safely on disk: flushing it to disk failed. %2")
                        .arg(LocalText(Folder), LocalText(Result.FlushFailure));
    FDialogs.ShowError(this, QStringLiteral("Error"),
        problems.trimmed() + (text.isEmpty() ? QString() : QStringLiteral("\n\n") + text));
}

} // namespace quillmend
