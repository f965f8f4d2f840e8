#pragma once

#include "jobs/filterjob.h"
#include "jobs/listedsource.h"
#include "mainwindow/autoscanaction.h"
#include "mainwindow/dialogs.h"
#include "mainwindow/diskscanaction.h"
#include "mainwindow/exportaction.h"
#include "mainwindow/filteraction.h"
#include "mainwindow/mailfilesaction.h"
#include "mainwindow/mailfiletree.h"
#include "mainwindow/messagelist.h"
#include "mainwindow/openaction.h"
#include "mainwindow/restoreaction.h"
#include "mainwindow/windowsettings.h"
#include "mainwindow/windowstatus.h"
#include "platform/safewrite.h"

#include <QMainWindow>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace Ui {
class TMainWindow;
}
class QCheckBox;
class QDateEdit;
class QLineEdit;
class QTreeWidgetItem;

namespace quillmend {

class TFoundEmailsModel;
class THelpWindow;
class TMessageView;
class IMessageViewDialogs;

// What the window says, in the status bar and instead of a message, while the list is of a mail
// file that changed or went away since it was listed.
inline constexpr const char* kStaleListText = QT_TRANSLATE_NOOP(
    "quillmend::TMainWindow", "The mail file changed or is gone since it was listed. Press F5 to reload it.");

// The main window: the tree of mail files, the list of the listed source's messages with the
// keyword filter, the message view of the current row and a status bar. It only asks and shows:
// each command's work is a job (jobs/) run by its action, inside the handler that started it,
// with the window disabled and the event loop pumped now and then. What is listed is one value
// (TListedSource), swapped in whole once a job made a new one.
class TMainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit TMainWindow(IDialogs& Dialogs, QWidget* Parent = nullptr);
    ~TMainWindow() override;

    // Makes the mail file at Path the listed source and lists its messages in file order (all of
    // them, or those the keyword filter and "Deleted only" let through). When the file cannot be
    // indexed, the list stays as it was and the error propagates; when the user cancels the
    // scan it stays as well and the result is false.
    bool LoadMailFile(const std::string& Path);
    // Opens the mail file at Chosen as "Open File" does: a summary file X.msf stands for the mail
    // file X beside it; the file is listed and gets a node in the tree (once).
    // Errors propagate as LoadMailFile's; false when the scan was cancelled.
    bool OpenMailFile(const std::string& Chosen);
    // Lists the messages of the mail files at Paths in one list named Name ("All mail files"),
    // numbered on through them in that order, with the folder of each: the files are read on
    // every core, the list fills as each is done, and Cancel keeps the files done (when none
    // is, the list stays as it was and the result is false). Files that cannot be read are
    // said in one box, the others listed. KeepSort sorts the new list as the list was sorted.
    bool LoadMailFiles(const std::vector<std::string>& Paths, const QString& Name, bool KeepSort = false);
    // Reads the listed mail file again (F5) as it is now, keeping the filter's settings and the
    // sort, and drops the stale mark; a disk or image listed is scanned again. A file still gone
    // is said in one box and the list stays as it was.
    void Reload();
    // Whether the list is marked stale: a read found its mail file (one of its mail files) gone
    // or changed since it was listed; the list stays as it is until Reload.
    bool Stale() const { return FStale || !FStaleParts.empty(); }
    // Of a list of several mail files: the ones found gone or changed, as positions in its parts.
    const std::set<size_t>& StaleParts() const { return FStaleParts; }
    // Carves the disk image or block device at Source and lists the messages found on it, the
    // list filling as it goes; preview, export and restore then read them from it. The found
    // ones so far are listed when the user cancels. The scan gets a node under "Disk Scans"
    // and is kept: a click on the node lists it again without scanning (F5 scans again). When
    // the scan fails, the list, the listed source and the tree stay as they were and the error
    // propagates.
    void ScanDiskOrImage(const std::string& Source);
    // The node of the scan of Source in the tree, or null.
    QTreeWidgetItem* FindScanNode(const std::string& Source) const;

    const TEmailArray& Emails() const { return *FListed.Emails; }
    const TListedSource& Listed() const { return FListed; }
    QTreeWidgetItem* AllFilesNode() const { return FTree->AllFilesNode(); }
    const std::string& CurrentFile() const { return FListed.Path; }
    bool FilterOn() const { return FFilterOn; }
    TMailFileTree& FileTree() const { return *FTree; }
    QTreeWidgetItem* FindFileNode(const std::string& Path) const { return FTree->FindFile(Path); }
    TFoundEmailsModel* FoundEmails() const { return FList->Model(); }
    const TSortState& SortState() const { return FList->SortState(); }
    TMessageView* MessageView() const { return FMessageView; }
    // The text of the status bar: what the last load found, then the counts.
    QString StatusText() const { return FStatus->Text(); }
    // What the carving found about the current row (offset, copies, damage...); empty for a row
    // of a mail file.
    QString CarveInfoText() const;

    // Replaces the search of the fixed drives behind "Auto Scan For Files" (tests hand in their own).
    void SetMailFileSearch(TAutoScanAction::TMailFileSearch Search);
    // Replaces the call that flushes the export or restore folder's file system to disk (tests
    // hand in their own; by default the system's syncfs).
    void SetFileSystemSync(TFolderFlush::TSyncFileSystem Sync);
    // Where the disk scan looks up the disks (sys/block below it; "/" unless a test hands in a tree).
    void SetSystemRoot(std::string Root) { FDiskScan.SetSystemRoot(std::move(Root)); }
    // How many rows a disk scan holds in memory, the rest read back from its temporary file
    // (tests lower it to scan past it with a small image).
    void SetScanRowsInMemory(size_t Rows) { FDiskScan.SetRowsInMemory(Rows); }
    // Where Thunderbird profiles are looked for (empty: $HOME) by the restore and Auto Scan;
    // tests hand in a fake home. Checks again whether Thunderbird runs.
    void SetHomeFolder(std::string Home);

public slots:
    void Quit();
    void ShowHelp();
    void ShowAbout();
    // Ctrl+F: to the search field, its text selected.
    void FocusSearch();
    // Shows the listed rows the search field and the date range let through, as they are now.
    void ApplySearch();
    void OpenFile();
    void OpenFolder();
    void ListSelectedFile();
    void ApplyFilter();
    void ClearFilter();
    void Relist();
    void AutoScan();
    void CheckAll();
    void UncheckAll();
    void ExportChecked();
    void RestoreChecked();
    void ScanDisk();
    void ShowCurrentMessage();
    void SortByColumn(int Column);

protected:
    void closeEvent(QCloseEvent* Event) override;
    // A mail file dragged from the file manager opens as with "Open File".
    void dragEnterEvent(QDragEnterEvent* Event) override;
    void dropEvent(QDropEvent* Event) override;

private:
    void SetUpWindow();
    void SetUpMessageView();
    void SetUpDecodedSearch();
    // The search field and the date range, in a row above the keyword box.
    void SetUpSearch();
    QDateEdit* NewDateEdit(const char* Name, QCheckBox* Box);
    // After the rows shown changed: the message view, carve info and status bar follow.
    void ShowSearched();
    void ConnectHandlers();
    template <class TSender, class TSignal> void Wire(TSender* Sender, TSignal Signal, void (TMainWindow::*Handler)());

    // Indexes the mail file at Path and lists it; KeepSort sorts the new list as the list was sorted.
    bool ListFile(const std::string& Path, bool KeepSort);
    // Lists FListed's messages the filter lets through (Bodies: the source open, or null).
    // False when the user stopped the search.
    bool ListMessages(const TReadOnlyFile* Bodies);
    TMessageFilter CurrentFilter() const;
    // Turns the filter on or off (the keyword locked while on) and lists again.
    void SetFilter(bool On);
    void ShowFilterState(bool On);
    void ClearMessage();
    void UpdateStatus();
    // "<folder> - Quillmend", or "Quillmend" while nothing is listed.
    void UpdateTitle();
    // The list's right-click menu and its keys (Ctrl+C copies the selected rows).
    void SetUpRowMenu();
    // The tree's Enter and Delete keys and its right-click menu.
    void SetUpTreeMenu();
    void RemoveTreeNode();
    void CopyCurrentCell(int Column);
    void ShowInFolder();
    void ShowCarveInfo();
    // Lists the kept scan of Source again, as it was found.
    void ListScan(const std::string& Source);
    // The listed file was found gone or changed (Why, for the first box; Told: a box said so
    // already): marks the list stale, says so once in a box, then in the status bar and the
    // message view. Of a list of several mail files only the one of message Num is marked.
    void MarkStale(const QString& Why, bool Told, int Num = -1);
    // Marks the parts of a list of several mail files that a search could not read.
    void MarkStaleParts(const std::vector<TPartNotSearched>& Parts);
    // What the status bar says while the list is marked stale, or empty.
    QString StaleText() const;
    // Keeps the tree's mail files in the settings, for the next run.
    void RememberFiles() const;

    std::unique_ptr<Ui::TMainWindow> ui;
    IDialogs& FDialogs;
    std::unique_ptr<TMailFileTree> FTree;
    TMessageList* FList = nullptr; // a child of the list's view
    std::unique_ptr<TWindowStatus> FStatus;
    std::unique_ptr<TWindowSettings> FSettings;
    TOpenAction FOpen;
    std::unique_ptr<TFilterAction> FFilter;
    std::unique_ptr<TMailFilesAction> FMailFiles;
    TExportAction FExport;
    TRestoreAction FRestore;
    TDiskScanAction FDiskScan;
    TAutoScanAction FAutoScan;
    TFolderFlush::TSyncFileSystem FFileSystemSync; // empty: the system's syncfs

    TListedSource FListed; // what the list is of
    bool FFilterOn = false;
    bool FStale = false; // the listed file changed or went away since it was listed
    std::set<size_t> FStaleParts; // of a list of several mail files, those that did
    QString FListName; // of a list of several mail files: the tree node's name
    int FPreviewNum = -1; // the message the message view shows, or -1
    std::unique_ptr<IMessageViewDialogs> FMessageViewDialogs; // FDialogs, for the view
    TMessageView* FMessageView = nullptr; // in the list's splitter
    QCheckBox* FDecodedSearch = nullptr; // "Search decoded text", in the filter box
    QLineEdit* FSearch = nullptr; // the search field: From, To, Subject as you type
    QCheckBox* FDateFromOn = nullptr; // the range's ends, each open while unchecked
    QDateEdit* FDateFrom = nullptr;
    QCheckBox* FDateToOn = nullptr;
    QDateEdit* FDateTo = nullptr;
    THelpWindow* FHelp = nullptr; // made on the first F1, then shown again
    QString FSearchNote; // what the status bar says of a search that did not look at everything
    QString FLoadNote; // the status bar's note on the last load
    // The disks and images scanned in this session, by path, with the status bar's note on each.
    struct TKeptScan {
        TListedSource Listed;
        QString Note;
    };
    std::map<std::string, TKeptScan> FScans;
};

} // namespace quillmend
