#pragma once

#include "mailbox/Globals.h"
#include "platform/safewrite.h"
#include "mainwindow/dialogs.h"
#include "mainwindow/sortstate.h"
#include "platform/fileio.h"
#include "widgets/qtpump.h"

#include <QIcon>
#include <QMainWindow>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Ui {
class TfrmMain;
}
class QCollatorSortKey;
class QTreeWidgetItem;

namespace quillmend {

class TCaseInsensitiveSearcher;
class TFoundEmailsModel;

// The help page on the maker's web site.
inline constexpr const char* kHelpUrl = "https://www.quillmend.com/quillmend/help.php";

// The main window: the tree of mail files, the list of the current file's messages with the
// keyword filter, and the preview. Long work (indexing or listing a file, searching the drives,
// exporting) runs inside the handler that started it, with the window disabled and the event
// loop pumped now and then.
class TfrmMain : public QMainWindow {
    Q_OBJECT
public:
    explicit TfrmMain(IDialogs& Dialogs, QWidget* Parent = nullptr);
    ~TfrmMain() override;

    // Makes the mail file at Path current and lists its messages (all of them, or while the
    // filter is applied those whose body holds the keyword). When the file cannot be indexed,
    // the current file, its index and the list stay as they were and the error propagates.
    void LoadMailFile(const std::string& Path);

    const TEmailArray& Emails() const { return *FEmails; }
    const std::string& CurrentFile() const { return FCurrentFile; }
    bool FilterOn() const { return FFilterOn; }
    QTreeWidgetItem* AutoScanRoot() const { return FAutoScanRoot; }
    QTreeWidgetItem* AddedRoot() const { return FAddedRoot; }
    TFoundEmailsModel* FoundEmails() const { return FFoundEmails; }
    const TSortState& SortState() const { return FSortState; }

    // The mail file a tree node stands for (empty for a root).
    static std::string NodePath(const QTreeWidgetItem* Node);

public slots:
    void Exit1Click();
    void mnuHelpClick();
    void sbOpenDbxClick();
    void tvFilesClick();
    void btnApplyFilterClick();
    void btnClearFilterClick();
    void sbAutoScanClick();
    void sbSelectAllClick();
    void sbDeselectAllClick();
    void sbSaveEmailClick();
    void lvFoundEmailsClick();
    void lvFoundEmailsColumnClick(int Column);

private:
    // Images of ilIcons.
    enum TImage { imgPage = 0, imgOpenEnvelope = 1, imgCrossedEnvelope = 2, imgClosedEnvelope = 3, imgFolder = 4 };

    void FormCreate();
    void SetUpWindow();
    void SetUpTree();
    void SetUpList();
    void ConnectHandlers();
    QTreeWidgetItem* AddRootNode(const QString& Text);
    QTreeWidgetItem* AddFileNode(QTreeWidgetItem* Root, const std::string& Path);
    template <class TSender, class TSignal>
    void Wire(TSender* Sender, TSignal Signal, void (TfrmMain::*Handler)());
    TEmailArray ScanMailFile(const TReadOnlyFile& File);
    // Raises EFileReplacedError when File is not the file the current index was read from.
    void CheckCurrentFile(const TReadOnlyFile& File) const;
    // Lists *FEmails: every message, or with a keyword those whose body in Bodies holds it.
    void ListEmails(const TReadOnlyFile* Bodies, const TCaseInsensitiveSearcher* Keyword);
    void AddEmailRow(size_t Index);
    void ShowPendingRows();
    std::string FilterKeyword() const;

    std::unique_ptr<Ui::TfrmMain> ui;
    IDialogs& FDialogs;
    TQtMessagePump FPump;
    std::array<QIcon, 5> ilIcons;
    const TOpenFileDialog dlgOpenDbx;
    TFoundEmailsModel* FFoundEmails = nullptr; // a child of the window
    TSortState FSortState;

    // The current file's message index, shared with the list's model: never null.
    std::shared_ptr<const TEmailArray> FEmails = std::make_shared<const TEmailArray>();
    std::string FCurrentFile;
    TFileIdentity FCurrentFileId; // the file FEmails was read from
    bool FFilterOn = false;
    QTreeWidgetItem* FAutoScanRoot = nullptr;
    QTreeWidgetItem* FAddedRoot = nullptr;

public:
    // The search behind "Auto Scan For Files": the mail files found, in the order found. It runs
    // on this thread and lets the pump process messages as it goes.
    using TMailFileSearch = std::function<std::vector<std::string>(IMessagePump*)>;
    // Replaces the search of the fixed drives (tests hand in their own).
    void SetMailFileSearch(TMailFileSearch Search);
    // Replaces the call that flushes the export folder's file system to disk (tests hand in
    // their own; by default the system's syncfs).
    void SetFileSystemSync(TFolderFlush::TSyncFileSystem Sync);

    // The preview shows at most this much of a body and says how much more there is.
    static constexpr int64_t kPreviewLimit = int64_t{16} << 20;
    // Longer lines of a body are shown broken into lines of this many characters.
    static constexpr qsizetype kPreviewLineLimit = 4096;

private:
    // What CompareRows looks at of a row: its message number and, when a text column is sorted,
    // the collation key of the row's shown text, made once per sort.
    struct TSortRow {
        int Num;
        const QCollatorSortKey* Text;
        int Row; // the row's position before the sort
    };
    static int CompareRows(const TSortRow& Row1, const TSortRow& Row2, int Column, bool Ascending);
    void SortRows(int Column);
    std::vector<QCollatorSortKey> TextSortKeys(int Column) const;
    QString PreviewText(const TEmail& Email) const;
    static QString BreakLongLines(const QString& Text);
    static std::vector<std::string> SearchFixedDrives(IMessagePump* Pump);

    TMailFileSearch FMailFileSearch = SearchFixedDrives;
    TFolderFlush::TSyncFileSystem FFileSystemSync; // empty: the system's syncfs
    // Export of the checked messages.
    struct TExportFailure {
        size_t Num; // message number
        std::string Reason;
    };
    // What an export did not do: the messages not written, and the system's reason when the
    // files written could not be flushed to disk (empty when they were).
    struct TExportOutcome {
        std::vector<TExportFailure> Failures;
        std::string FlushFailure;
        std::vector<std::string> Renamed; // files written under "(2)" names: theirs were taken
        size_t AlreadyThere = 0;          // messages whose file with the same bytes was there
    };
    // The message numbers of the checked rows, in the list's current order.
    std::vector<size_t> CheckedEmails() const;
    // Writes each message to Folder; a message that fails is noted and the next one goes on.
    // Then flushes the files written to disk, once for the whole export.
    TExportOutcome ExportEmails(const std::vector<size_t>& Nums, const std::string& Folder);
    static QString ExportFailureText(const std::vector<TExportFailure>& Failures, size_t Count,
                                     const std::string& Folder);
    static QString ExportNamesText(const TExportOutcome& Outcome);
};

} // namespace quillmend
