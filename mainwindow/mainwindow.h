#pragma once

#include "mailbox/batchresult.h"
#include "mailbox/carver.h"
#include "mailbox/messageindex.h"
#include "mailbox/restore.h"
#include "mainwindow/dialogs.h"
#include "mainwindow/sortstate.h"
#include "platform/fileio.h"
#include "platform/safewrite.h"
#include "widgets/qtpump.h"

#include <QIcon>
#include <QMainWindow>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Ui {
class TMainWindow;
}
class QCheckBox;
class QCollatorSortKey;
class QLabel;
class QToolButton;
class QTreeWidgetItem;

namespace quillmend {

class TCaseFoldSearcher;
class TFoundEmailsModel;
class TMessageView;
class IMessageViewDialogs;

// The help page on the maker's web site.
inline constexpr const char* kHelpUrl = "https://www.quillmend.com/quillmend/help.php";

// The main window: the tree of mail files, the list of the current file's messages with the
// keyword filter, the message view of the current row and a status bar. Long work (indexing or
// listing a file, searching the drives, exporting) runs inside the handler that started it, with
// the window disabled and the event loop pumped now and then. The window's size, its splitters
// and the list's columns are kept in the application's settings (QSettings) when it closes.
class TMainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit TMainWindow(IDialogs& Dialogs, QWidget* Parent = nullptr);
    ~TMainWindow() override;

    // Makes the mail file at Path current and lists its messages in file order (all of them, or
    // those the keyword filter and "Deleted only" let through). When the file cannot be indexed,
    // the current file, its index and the list stay as they were and the error propagates; when
    // the user cancels the scan they stay as well and the result is false.
    bool LoadMailFile(const std::string& Path);

    const TEmailArray& Emails() const { return *FEmails; }
    const std::string& CurrentFile() const { return FCurrentFile; }
    bool FilterOn() const { return FFilterOn; }
    QTreeWidgetItem* AutoScanRoot() const { return FAutoScanRoot; }
    QTreeWidgetItem* AddedRoot() const { return FAddedRoot; }
    TFoundEmailsModel* FoundEmails() const { return FFoundEmails; }
    const TSortState& SortState() const { return FSortState; }
    TMessageView* MessageView() const { return FMessageView; }

    // The mail file a tree node stands for (empty for a root).
    static std::string NodePath(const QTreeWidgetItem* Node);
    // The node of the mail file at Path under either root, or null.
    QTreeWidgetItem* FindFileNode(const std::string& Path) const;
    // The text of the status bar: counts, then what the last load found.
    QString StatusText() const;

public slots:
    void Quit();
    void ShowHelp();
    void OpenFile();
    void ListSelectedFile();
    void ApplyFilter();
    void ClearFilter();
    void AutoScan();
    void CheckAll();
    void UncheckAll();
    void ExportChecked();
    void ShowClickedMessage();
    void SortByColumn(int Column);
    void ApplyFilterOnReturn();

protected:
    void closeEvent(QCloseEvent* Event) override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    // Images of FIcons.
    enum TImage { imgPage = 0, imgOpenEnvelope = 1, imgCrossedEnvelope = 2, imgClosedEnvelope = 3, imgFolder = 4 };

    void AddRoots();
    void SetUpWindow();
    void SetUpTree();
    void SetUpList();
    void ConnectHandlers();
    void SetDefaultSize();
    void RestoreSettings();
    void SaveSettings() const;
    QTreeWidgetItem* AddRootNode(const QString& Text);
    QTreeWidgetItem* AddFileNode(QTreeWidgetItem* Root, const std::string& Path);
    template <class TSender, class TSignal> void Wire(TSender* Sender, TSignal Signal, void (TMainWindow::*Handler)());
    // Lists the mail file at Path; KeepSort sorts the new list as the list was sorted.
    bool ListFile(const std::string& Path, bool KeepSort);
    // Lists the current index again (after "Deleted only" changed), reading bodies only for
    // the keyword filter.
    void Relist();
    std::optional<TEmailArray> ScanMailFile(const TReadOnlyFile& File);
    // Raises EFileReplacedError when File is not the file the current index was read from.
    void CheckCurrentFile(const TReadOnlyFile& File) const;
    // Lists *FEmails: every message, or with a keyword those whose body in Bodies holds it (or
    // their decoded text, with "Search decoded text" on). False when the user cancelled the
    // decoded search: the matches found until then are listed.
    bool ListEmails(const TReadOnlyFile* Bodies, const TCaseFoldSearcher* Keyword);
    bool ListDecodedMatches(const TReadOnlyFile& Bodies, const TCaseFoldSearcher& Keyword);
    void AddEmailRow(size_t Index);
    void ShowPendingRows();
    std::string FilterKeyword() const;
    // The message view follows the list's current row.
    void SetUpMessageView();
    void SetUpDecodedSearch();
    bool DecodedSearchOn() const;
    void ShowCurrentMessage();
    void ClearMessage();
    void ToggleCurrentCheck();
    void UpdateStatus();
    void ShowSortIndicator();

    std::unique_ptr<Ui::TMainWindow> ui;
    IDialogs& FDialogs;
    TQtMessagePump FPump;
    std::array<QIcon, 5> FIcons;
    const TOpenFileDialog FOpenFileDialog;
    TFoundEmailsModel* FFoundEmails = nullptr; // a child of the window
    TSortState FSortState;

    // The current file's message index, shared with the list's model: never null.
    std::shared_ptr<const TEmailArray> FEmails = std::make_shared<const TEmailArray>();
    std::string FCurrentFile;
    TFileIdentity FCurrentFileId; // the file FEmails was read from
    bool FFilterOn = false;
    bool FSorted = false; // the list is in the order of FSortState
    int FPreviewNum = -1; // the message the message view shows, or -1
    std::unique_ptr<IMessageViewDialogs> FMessageViewDialogs; // FDialogs, for the view
    TMessageView* FMessageView = nullptr; // in the list's splitter
    QCheckBox* FDecodedSearch = nullptr; // "Search decoded text", in the filter box
    QString FSearchNote; // what the status bar says of a cancelled decoded search
    size_t FDeletedInFile = 0;
    QString FLoadNote; // the status bar's note on the last load
    QTreeWidgetItem* FAutoScanRoot = nullptr;
    QTreeWidgetItem* FAddedRoot = nullptr;
    QLabel* FStatusCounts = nullptr; // in the status bar
    QLabel* FStatusNote = nullptr;

public:
    // The search behind "Auto Scan For Files": the mail files found, in the order found. It runs
    // on this thread and lets the pump process messages as it goes.
    using TMailFileSearch = std::function<std::vector<std::string>(IMessagePump*)>;
    // Replaces the search of the fixed drives (tests hand in their own).
    void SetMailFileSearch(TMailFileSearch Search);
    // Replaces the call that flushes the export folder's file system to disk (tests hand in
    // their own; by default the system's syncfs).
    void SetFileSystemSync(TFolderFlush::TSyncFileSystem Sync);

private:
    // What CompareRows looks at of a row: a number (the message number, the date's moment, the
    // deleted mark) when it has one, else the collation key of the row's shown text, made once
    // per sort.
    struct TSortRow {
        std::optional<int64_t> Key;
        const QCollatorSortKey* Text;
        int Row; // the row's position before the sort
    };
    static int CompareRows(const TSortRow& Row1, const TSortRow& Row2, bool Ascending);
    void SortRows(int Column);
    std::vector<std::optional<int64_t>> NumberSortKeys(int Column) const;
    std::vector<std::optional<QCollatorSortKey>> TextSortKeys(
        int Column, const std::vector<std::optional<int64_t>>& Numbers) const;
    static std::vector<std::string> SearchFixedDrives(IMessagePump* Pump);

    TMailFileSearch FMailFileSearch = SearchFixedDrives;
    TFolderFlush::TSyncFileSystem FFileSystemSync; // empty: the system's syncfs
    // The message numbers of the checked rows, in the list's current order.
    std::vector<size_t> CheckedEmails() const;
    // Writes each message to Folder; a message that fails is noted and the next one goes on.
    // Then flushes the files written to disk, once for the whole export. The user may cancel
    // between messages: the files written so far stay (and are flushed).
    TBatchResult ExportEmails(const std::vector<size_t>& Nums, const std::string& Folder);

public:
    // Opens the mail file at Chosen as "Open File" does: a summary file X.msf stands for the mail
    // file X beside it; the file is listed and gets a node under "Added Mail Files" (once).
    // Errors propagate as LoadMailFile's; false when the scan was cancelled.
    bool OpenMailFile(const std::string& Chosen);

protected:
    // A mail file dragged from the file manager opens as with "Open File".
    void dragEnterEvent(QDragEnterEvent* Event) override;
    void dropEvent(QDropEvent* Event) override;

public:
    // "Restore As Mail Folder...": the checked messages (or, asked, all listed ones) into one new
    // mail file in a Thunderbird profile's Local Folders or a folder the user picks.
    void RestoreChecked();
    // Where Thunderbird profiles are looked for (empty: $HOME); tests hand in a fake home. Checks
    // again whether Thunderbird runs.
    void SetHomeFolder(std::string Home);

private:
    // Set-up of the parts added for recovering into Thunderbird and from disks.
    void SetUpRecovery();
    // A toolbar button as the others (size, glyph above the caption), placed after After.
    QToolButton* AddToolbarButton(const char* Name, const QString& Caption, const QString& Glyph, QWidget* After);
    // The status bar warns while a Thunderbird runs with one of the profiles.
    void ShowThunderbirdWarning();
    std::vector<size_t> RestoreSelection();
    std::string RestoreFolder();
    void ShowRestoreResult(const TRestoreResult& Result, size_t Count, const std::string& Folder);

    std::string FHomeFolder;
    QLabel* FStatusWarning = nullptr;

public:
    // "Scan Disk Or Image...": asks for a disk image or a block device and lists the messages
    // found on it (ScanDiskOrImage).
    void ScanDisk();
    // Carves the disk image or block device at Source (TCarver), the list filling as it goes,
    // and makes it the list's source: preview, export and restore read the found messages from
    // it. Messages also held by a mail file in the tree are marked. The found ones so far stay
    // listed when the user cancels. Throws EFOpenError when Source cannot be read.
    void ScanDiskOrImage(const std::string& Source);
    // What the carving found about the current row (offset, copies, damage...); empty for a row
    // of a mail file.
    QString CarveInfoText() const;

private:
    // Lists the found messages so far while a carving scan runs.
    void ShowCarvedSoFar(const TCarveResults& Results);
    void ShowCarveInfo();
    // A disk image is not a mail file: when Path is the carved source listed now, its found
    // messages are listed again (for the keyword filter) instead of reading it as a mail file.
    bool RelistCarved(const std::string& Path);
    // The list's source, open: the current mail file, or the disk image or device carved.
    std::unique_ptr<TReadOnlyFile> OpenListedSource() const;

    // The carving extras of the list while it shows carved messages (FEmails == FCarvedEmails).
    std::shared_ptr<const TEmailArray> FCarvedEmails;
    std::vector<TCarveInfo> FCarveInfo;
    QLabel* FStatusCarve = nullptr;
};

} // namespace quillmend
