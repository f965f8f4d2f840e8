#pragma once

#include "jobs/listedsource.h"
#include "mailbox/carver.h"
#include "mailbox/messageindex.h"

#include <QAbstractTableModel>
#include <QIcon>
#include <QStringList>
#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace quillmend {

// The rows of the message list over one mail file's message index (or the one index of a list
// of several, whose parts say which mail file each message is of), which the model shares with
// the window. A mail file may hold a hundred thousand messages, so a row is only its message
// number and its check box; the header values are decoded (encoded words, charsets) when a row
// is painted and kept for a bounded number of rows. Rows are appended in batches (Append, then
// Flush), because telling the view about each row on its own costs a layout pass per row.
//
// What a row shows and which message it stands for are read through roles, as any view or proxy
// model reads them: the shown texts (Qt::DisplayRole, at most kShownLimit characters), the
// longer tooltip, the check box of the "Item Num" column (Qt::CheckStateRole), the message
// number (MessageNumberRole, in every column), and what a sort compares. What a sort compares
// (SortTextRole, SortNumberRole, DateSecondsRole, DeletedRole, MessageNumberRole) keeps nothing
// and reads only the rows and the index, so several threads may read those roles at once while
// the model does not change (the window's thread waits for them).
//
// A disk scan's rows past its bound in memory are not in the index: they are read back from the
// scan's temporary file (TCarveResults), each thread keeping the one it read last, so that the
// roles of one row read it once. What the model keeps per row is the row itself (TRow).
class TFoundEmailsModel : public QAbstractTableModel {
    Q_OBJECT
public:
    // "Status", "Folder" and the carving's come after the header columns so that they keep their
    // numbers; the window shows "Status" beside "Item Num". "Folder": the mail folder a message
    // is of, as Thunderbird names it, its account and mail file in the tooltip. The carving's
    // columns hold something only for a carved source (IsCarveColumn): where the message was
    // found, its copies, whether no mail file holds it, whether its copy ends at a damaged block.
    enum TColumn {
        ItemNum,
        Date,
        From,
        To,
        Subject,
        Status,
        Folder,
        WhereFound,
        Copies,
        OnlyOnDisk,
        DamagedEnd,
        ColumnCount
    };
    static constexpr bool IsCarveColumn(int Column) { return Column >= WhereFound && Column <= DamagedEnd; }
    // The columns the instant search looks in (TSearchedRows), through their shown texts.
    static constexpr int kSearchedColumns[] = { From, To, Subject, Folder };
    enum TRole {
        // The row's position in the message index, as an int: what preview and export read.
        MessageNumberRole = Qt::UserRole,
        // The shown text as Qt::DisplayRole gives it, decoded afresh and not kept: what a sort
        // of a whole column reads, so that it does not sweep the painted rows' texts away.
        SortTextRole,
        // "Date": the moment the date names, in seconds since the epoch (qint64), or nothing
        // when the date cannot be read.
        DateSecondsRole,
        // Whether the message's status says it is deleted (bool).
        DeletedRole,
        // What a sort of a carving's column compares (qint64): offset, copies, 0 or 1; nothing
        // in the other columns.
        SortNumberRole,
    };

    // A shown header value is cut to this many characters and ends in an ellipsis; its tooltip
    // shows up to kToolTipLimit.
    static constexpr qsizetype kShownLimit = 1000;
    static constexpr qsizetype kToolTipLimit = 4000;

    TFoundEmailsModel(const QIcon& RowIcon, const QIcon& DeletedIcon, QObject* Parent = nullptr);

    // One row: the message it stands for and its check box, in 4 bytes (a list of a disk scan's
    // millions of rows keeps one per row).
    struct TRow {
        int Num : 31 = 0; // position of the message in the index
        bool Checked : 1 = false;
    };
    static_assert(sizeof(TRow) == 4);
    // The highest message number a row can stand for.
    static constexpr int kMaxNum = (1 << 30) - 1;
    // What the carving found of each message of a carved source, Carve[i] of message i.
    using TCarveArray = std::vector<TCarveInfo>;
    // What the model lists, to put back later as it was (Restore).
    struct TListing {
        std::shared_ptr<const TEmailArray> Emails;
        std::vector<TRow> Rows;
        std::shared_ptr<const TCarveArray> Carve;
        std::vector<TListedPart> Parts;
        std::shared_ptr<const TCarveResults> Scan;
    };

    // Lists no rows, over the messages of Emails from now on, each of the mail file of its part
    // (Parts as TListedSource's; none: of no file known); Carve (null: a mail file's) says what
    // the carving found of them. Scan, when given, holds Emails and Carve as its rows in memory
    // and the rows after them (TListedSource::Scan).
    void Reset(std::shared_ptr<const TEmailArray> Emails, std::vector<TListedPart> Parts = {},
        std::shared_ptr<const TCarveArray> Carve = nullptr, std::shared_ptr<const TCarveResults> Scan = nullptr);
    // The index grew (a list of several mail files filling as each is read): its parts now.
    void SetParts(std::vector<TListedPart> Parts);
    // Whether the rows are of a carved source.
    bool Carved() const { return FCarve != nullptr; }
    // Whether the rows are of several mail files (the Folder column tells them apart).
    bool SeveralFiles() const { return FParts.size() > 1; }
    // The Folder column's text of each part, and the part message Num is of (0 when there are
    // none): a folder's text is shared by every message of its mail file.
    const QStringList& FolderTexts() const { return FFolderTexts; }
    size_t PartOf(int Num) const;
    // The header value a column shows (Date, From, To, Subject), decoded; none for the others.
    static constexpr std::optional<THeaderValue> HeaderOf(int Column)
    {
        switch (Column) {
        case Date:
            return THeaderValue::Date;
        case From:
            return THeaderValue::From;
        case To:
            return THeaderValue::To;
        case Subject:
            return THeaderValue::Subject;
        default:
            return std::nullopt;
        }
    }
    // The index the rows are of.
    const std::shared_ptr<const TEmailArray>& Emails() const { return FEmails; }
    // How many messages the rows may stand for: the index's, and the scan's past it.
    size_t MessageCount() const { return FScan ? FScan->Rows() : FEmails->size(); }
    // Whether some rows are read back from a disk scan's temporary file (a read of them costs
    // more when it is not of the row after the one read before).
    bool ReadsBackRows() const { return MessageCount() > FEmails->size(); }
    TListing Listing() const { return { FEmails, FRows, FCarve, FParts, FScan }; }
    // Lists Listing's rows over its index again, check boxes and order as they were.
    void Restore(TListing Listing);
    // The messages numbered Nums changed in the index (a disk scan found a better copy): their
    // rows show them anew.
    void MessagesChanged(const std::vector<size_t>& Nums);
    // Queues a row for message Num; it shows after the next Flush(). Throws std::length_error for
    // a number past kMaxNum.
    void Append(int Num);
    // Shows the queued rows; false when there were none.
    bool Flush();

    // Bodies are raw bytes; the preview shows them with the locale's codec.
    static QString Decode(std::string_view Bytes);
    // A header value as the list shows it: decoded, and cut to Limit characters with an
    // ellipsis. Only a bounded start of the value is decoded, so the time does not grow with
    // the value's length.
    static QString ShownHeader(std::string_view Raw, qsizetype Limit = kShownLimit);
    // Puts the shown rows in a new order in one go: Order[i] is the current position of the row
    // that goes to position i. Selection and current row stay with their messages.
    void Reorder(const std::vector<int>& Order);
    // Checks every shown row, or unchecks every message (shown or not), telling the view once
    // for the whole column.
    void SetAllChecked(bool Checked);

    // Check marks belong to messages, not rows: a message checked once comes back checked when
    // a filter, "Deleted only", a new index of the same file, or a list of several mail files
    // that holds it (or the list of its one file) lists it again. A message is known by its mail
    // file and, in it, by where it starts and its header digest (CheckKey).
    using TCheckedMessages = std::unordered_set<uint64_t>;
    static uint64_t CheckKey(const TEmailView& Email);
    // Checks or unchecks the rows numbered Rows, telling the view once.
    void SetRowsChecked(const std::vector<int>& Rows, bool Checked);
    // How many rows are checked.
    int CheckedCount() const { return FCheckedCount; }
    // The message number of row Row (MessageNumberRole, without a QVariant per row), or -1.
    int NumAt(int Row) const
    {
        return Row >= 0 && static_cast<size_t>(Row) < FRows.size() ? FRows[static_cast<size_t>(Row)].Num : -1;
    }

    int rowCount(const QModelIndex& Parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& Parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& Index, int Role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& Index, const QVariant& Value, int Role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& Index) const override;
    QVariant headerData(int Section, Qt::Orientation Orientation, int Role = Qt::DisplayRole) const override;

private:
    // The shown texts of "Date", "From", "To" and "Subject" of one message.
    using TShownTexts = std::array<QString, 4>;
    // So many messages' shown texts are kept: a few screens of rows.
    static constexpr size_t kShownCacheRows = 4096;

    // A spilled row's view is of this thread's last row read: valid until it reads another.
    std::optional<TEmailView> EmailOf(const TRow& Row) const;
    // Checks or unchecks Row and its message, without telling the view.
    void SetRowChecked(TRow& Row, bool Checked);
    // The checked messages of the mail file Num is of.
    TCheckedMessages& CheckedOf(int Num) const;
    const TCarveInfo* CarveOf(const TRow& Row) const;
    QVariant CarveData(const TRow& Row, int Column, int Role) const;
    const TShownTexts& ShownTexts(const TRow& Row, const TEmailView& Email) const;
    QVariant DisplayText(const TRow& Row, int Column) const;
    static std::string_view RawHeader(const TEmailView& Email, int Column);

    std::shared_ptr<const TEmailArray> FEmails;
    std::shared_ptr<const TCarveArray> FCarve; // null: a mail file's rows
    std::shared_ptr<const TCarveResults> FScan; // a disk scan's rows past FEmails, or null
    // Changes whenever a row may read otherwise (a new listing, rows changed by a scan): what a
    // thread keeps of the spilled row it read last is of this generation or read again.
    uint64_t FGeneration = 0;
    QIcon FRowIcon;
    QIcon FDeletedIcon;
    std::vector<TRow> FRows;
    std::vector<TRow> FPending;
    int FCheckedCount = 0;
    std::vector<TListedPart> FParts;
    QStringList FFolderTexts; // of each part: the folder's name
    QStringList FFolderTips; // of each part: account and mail file
    // By mail file (empty: rows of no file known): kept for every file listed since the start.
    mutable std::map<std::string, TCheckedMessages> FChecked;
    mutable std::unordered_map<int, TShownTexts> FShown; // by message number
};

} // namespace quillmend
