#include "mainwindow/foundemailsmodel.h"

#include "discovery/profilemail.h"
#include "mailbox/emailrange.h"
#include "mainwindow/mailfiletree.h"
#include "mime/headerdecode.h"
#include "widgets/showndate.h"

#include <QFile>
#include <QFont>
#include <QLocale>
#include <QString>
#include <algorithm>
#include <atomic>
#include <optional>
#include <stdexcept>

namespace quillmend {

namespace {

// Of a longer value only this many bytes are decoded: enough for kToolTipLimit characters in
// any encoding (an encoded word or a UTF-8 sequence never gives more characters than bytes).
constexpr size_t kDecodedBytes = size_t { 64 } << 10;

// The spilled row of a disk scan that this thread read last: the roles of one row (a painted
// row's columns, a sort's keys) read it from the scan's temporary file once.
struct TSpilledRow {
    uint64_t Generation = 0; // 0: none
    size_t Num = 0;
    TEmail Email;
    TCarveInfo Info;
};
thread_local TSpilledRow tSpilledRow;

std::atomic<uint64_t> gGenerations { 0 };

const TSpilledRow& ReadSpilled(const TCarveResults& Scan, uint64_t Generation, size_t Num)
{
    TSpilledRow& row = tSpilledRow;
    if (row.Generation != Generation || row.Num != Num) {
        row.Generation = 0; // until the read is done
        Scan.Read(Num, row.Email, row.Info);
        row.Num = Num;
        row.Generation = Generation;
    }
    return row;
}

} // namespace

QString TFoundEmailsModel::Decode(std::string_view Bytes)
{
    return QString::fromLocal8Bit(Bytes.data(), static_cast<qsizetype>(Bytes.size()));
}

// Works in two cuts: the raw bytes before decoding, which bounds the time, then the decoded text
// to Limit, which must be at least 1. The ellipsis is added after the cut, so a shortened text can
// be one character longer than Limit.
QString TFoundEmailsModel::ShownHeader(std::string_view Raw, qsizetype Limit)
{
    bool cut = false;
    if (Raw.size() > kDecodedBytes) {
        // Cut at white space where there is some, so no encoded word or UTF-8 sequence is split.
        const size_t blank = Raw.find_last_of(" \t", kDecodedBytes);
        // A blank in the first half is ignored, as cutting there would lose too much: with the
        // limit of 65536 bytes, a last blank at 60000 cuts there, but one at 100 leaves the cut at
        // 65536.
        Raw = Raw.substr(0, blank != Raw.npos && blank > kDecodedBytes / 2 ? blank : kDecodedBytes);
        cut = true;
    }
    const std::string decoded = DecodeHeaderText(Raw);
    QString text = QString::fromUtf8(decoded.data(), static_cast<qsizetype>(decoded.size()));
    // With a Limit of 1000, a high surrogate at position 999 would lose its partner, so 999
    // characters are kept.
    if (text.size() > Limit) {
        // Never between the two halves of a character outside the BMP.
        text.truncate(text.at(Limit - 1).isHighSurrogate() ? Limit - 1 : Limit);
        cut = true;
    }
    if (cut)
        text += QChar(0x2026); // ...
    return text;
}

TFoundEmailsModel::TFoundEmailsModel(const QIcon& RowIcon, const QIcon& DeletedIcon, QObject* Parent)
    : QAbstractTableModel(Parent)
    , FEmails(std::make_shared<const TEmailArray>())
    , FRowIcon(RowIcon)
    , FDeletedIcon(DeletedIcon)
{
}

void TFoundEmailsModel::Reset(std::shared_ptr<const TEmailArray> Emails, std::vector<TListedPart> Parts,
    std::shared_ptr<const TCarveArray> Carve, std::shared_ptr<const TCarveResults> Scan)
{
    beginResetModel();
    FRows.clear();
    FRows.shrink_to_fit();
    FPending.clear();
    FCheckedCount = 0;
    FShown.clear();
    FEmails = Emails ? std::move(Emails) : std::make_shared<const TEmailArray>();
    FCarve = std::move(Carve);
    FScan = std::move(Scan);
    FGeneration = ++gGenerations;
    SetParts(std::move(Parts));
    endResetModel();
}

void TFoundEmailsModel::SetParts(std::vector<TListedPart> Parts)
{
    FParts = std::move(Parts);
    FFolderTexts.clear();
    FFolderTips.clear();
    for (size_t i = 0; i < FParts.size(); ++i) {
        const TListedPart& part = FParts[i];
        // The message files of one per-message folder share its texts (QString shares them).
        if (i > 0 && !part.Folder.empty() && part.Folder == FParts[i - 1].Folder) {
            FFolderTexts << FFolderTexts.back();
            FFolderTips << FFolderTips.back();
            continue;
        }
        const TMailFolderName name = MailFolderNameOf(part.Source());
        const QString path = QFile::decodeName(QByteArray::fromStdString(part.Source()));
        FFolderTexts << TMailFileTree::ShownFolderPath(QFile::decodeName(QByteArray::fromStdString(name.Folder)));
        FFolderTips << tr("%1 (account %2)\n%3", "%1: the folder; %2: its account; %3: the mail file")
                           .arg(FFolderTexts.back(), QFile::decodeName(QByteArray::fromStdString(name.Account)), path);
    }
}

size_t TFoundEmailsModel::PartOf(int Num) const
{
    if (FParts.size() < 2)
        return 0;
    const auto after = std::upper_bound(FParts.begin(), FParts.end(), static_cast<size_t>(Num),
        [](size_t n, const TListedPart& part) { return n < part.First; });
    return after == FParts.begin() ? 0 : static_cast<size_t>(after - FParts.begin()) - 1;
}

TFoundEmailsModel::TCheckedMessages& TFoundEmailsModel::CheckedOf(int Num) const
{
    return FChecked[FParts.empty() ? std::string() : FParts[PartOf(Num)].Path];
}

void TFoundEmailsModel::Restore(TListing Listing)
{
    Reset(std::move(Listing.Emails), std::move(Listing.Parts), std::move(Listing.Carve), std::move(Listing.Scan));
    if (Listing.Rows.empty())
        return;
    beginInsertRows(QModelIndex(), 0, static_cast<int>(Listing.Rows.size()) - 1);
    FRows = std::move(Listing.Rows);
    FCheckedCount
        = static_cast<int>(std::count_if(FRows.begin(), FRows.end(), [](const TRow& r) { return r.Checked; }));
    endInsertRows();
}

void TFoundEmailsModel::MessagesChanged(const std::vector<size_t>& Nums)
{
    if (Nums.empty())
        return;
    for (const size_t num : Nums)
        FShown.erase(static_cast<int>(num));
    FGeneration = ++gGenerations;
    if (!FRows.empty())
        emit dataChanged(index(0, 0), index(rowCount() - 1, ColumnCount - 1));
}

void TFoundEmailsModel::Append(int Num)
{
    if (Num < 0 || Num > kMaxNum)
        throw std::length_error("The list cannot hold more than 2^30 messages.");
    FPending.push_back({ Num, false });
}

bool TFoundEmailsModel::Flush()
{
    if (FPending.empty())
        return false;
    // A message checked before (in this list or an earlier one of the same source) comes back checked.
    if (!FChecked.empty()) {
        for (TRow& row : FPending) {
            if (const std::optional<TEmailView> email = EmailOf(row);
                email && CheckedOf(row.Num).contains(CheckKey(*email))) {
                row.Checked = true;
                ++FCheckedCount;
            }
        }
    }
    const int first = static_cast<int>(FRows.size());
    beginInsertRows(QModelIndex(), first, first + static_cast<int>(FPending.size()) - 1);
    if (FRows.empty())
        FRows = std::move(FPending); // a whole listing at once: not held twice
    else
        FRows.insert(FRows.end(), FPending.begin(), FPending.end());
    endInsertRows();
    FPending.clear();
    FPending.shrink_to_fit(); // its room was the whole listing's
    return true;
}

// Order is checked in full before anything changes, so a throw leaves the rows and the view as
// they were. For Order {2, 0, 1} the row at 2 moves to the top, and newPosition, the reverse
// mapping, becomes {1, 2, 0}. Check marks travel inside the rows, so the count and FChecked need
// no update.
void TFoundEmailsModel::Reorder(const std::vector<int>& Order)
{
    std::vector<TRow> reordered;
    reordered.reserve(FRows.size());
    std::vector<int> newPosition(FRows.size(), -1);
    for (size_t i = 0; i < Order.size(); ++i) {
        const auto from = static_cast<size_t>(Order[i]);
        // A negative entry turns into a huge unsigned number and fails the range test; a position
        // already set means the row was named twice.
        if (from >= FRows.size() || newPosition[from] >= 0)
            throw std::invalid_argument("The new order of the message list must hold every row once.");
        reordered.push_back(FRows[from]);
        newPosition[from] = static_cast<int>(i);
    }
    // With repeats and foreign positions ruled out, only missing rows are left to detect, and the
    // size shows them.
    if (reordered.size() != FRows.size())
        throw std::invalid_argument("The new order of the message list must hold every row once.");

    // This must come before the persistent indexes are read, as views and proxies may create some
    // in answer to the signal.
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    FRows = std::move(reordered);
    // Only the view's few remembered places (selection, current row) are persistent indexes.
    const QModelIndexList before = persistentIndexList();
    QModelIndexList after;
    after.reserve(before.size());
    for (const QModelIndex& index : before)
        after.append(this->index(newPosition[static_cast<size_t>(index.row())], index.column()));
    changePersistentIndexList(before, after);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

void TFoundEmailsModel::SetAllChecked(bool Checked)
{
    if (FRows.empty())
        return;
    // Checking all checks the listed rows; unchecking all unchecks every message of the listed
    // mail files, listed or not.
    if (!Checked) {
        if (FParts.empty())
            FChecked.erase(std::string());
        for (const TListedPart& part : FParts)
            FChecked.erase(part.Path);
    }
    for (TRow& row : FRows) {
        row.Checked = Checked;
        if (const std::optional<TEmailView> email = EmailOf(row); Checked && email)
            CheckedOf(row.Num).insert(CheckKey(*email));
    }
    FCheckedCount = Checked ? rowCount() : 0;
    emit dataChanged(index(0, ItemNum), index(rowCount() - 1, ItemNum), { Qt::CheckStateRole });
}

void TFoundEmailsModel::SetRowsChecked(const std::vector<int>& Rows, bool Checked)
{
    int first = rowCount();
    int last = -1;
    for (const int row : Rows) {
        if (row < 0 || row >= rowCount())
            continue;
        SetRowChecked(FRows[static_cast<size_t>(row)], Checked);
        first = std::min(first, row);
        last = std::max(last, row);
    }
    if (first <= last)
        emit dataChanged(index(first, ItemNum), index(last, ItemNum), { Qt::CheckStateRole });
}

int TFoundEmailsModel::rowCount(const QModelIndex& Parent) const
{
    return Parent.isValid() ? 0 : static_cast<int>(FRows.size());
}

int TFoundEmailsModel::columnCount(const QModelIndex& Parent) const
{
    return Parent.isValid() ? 0 : ColumnCount;
}

QVariant TFoundEmailsModel::data(const QModelIndex& Index, int Role) const
{
    if (!Index.isValid() || Index.row() >= rowCount())
        return {};
    const TRow& row = FRows[static_cast<size_t>(Index.row())];
    const int column = Index.column();
    switch (Role) {
    case Qt::DisplayRole:
        if (IsCarveColumn(column))
            return CarveData(row, column, Role);
        return DisplayText(row, column);
    case Qt::ToolTipRole:
        if (const std::optional<TEmailView> email = EmailOf(row); email && column >= Date && column <= Subject)
            return ShownHeader(RawHeader(*email, column), kToolTipLimit);
        if (column == Folder && EmailOf(row) && !FParts.empty())
            return FFolderTips[static_cast<qsizetype>(PartOf(row.Num))];
        return CarveData(row, column, Role);
    case Qt::DecorationRole:
        if (column != ItemNum)
            return {};
        if (const std::optional<TEmailView> email = EmailOf(row); email && MarkedDeleted(*email))
            return FDeletedIcon;
        return FRowIcon;
    case Qt::FontRole:
        // Deleted messages stand out in italics across the row.
        if (const std::optional<TEmailView> email = EmailOf(row); email && MarkedDeleted(*email)) {
            QFont italic;
            italic.setItalic(true);
            return italic;
        }
        return {};
    case Qt::CheckStateRole:
        return column == ItemNum ? QVariant(row.Checked ? Qt::Checked : Qt::Unchecked) : QVariant();
    case MessageNumberRole:
        return row.Num;
    case SortTextRole:
        if (const std::optional<TEmailView> email = EmailOf(row); email && column >= Date && column <= Subject)
            return ShownHeader(RawHeader(*email, column));
        if (IsCarveColumn(column))
            return CarveData(row, column, Qt::DisplayRole);
        return DisplayText(row, column);
    case SortNumberRole:
        return CarveData(row, column, Role);
    case DateSecondsRole:
        if (const std::optional<TEmailView> email = EmailOf(row))
            if (const std::optional<int64_t> seconds = ParseDateSeconds(email->Date))
                return QVariant::fromValue(static_cast<qint64>(*seconds));
        return {};
    case DeletedRole: {
        const std::optional<TEmailView> email = EmailOf(row);
        return email && MarkedDeleted(*email);
    }
    default:
        return {};
    }
}

std::optional<TEmailView> TFoundEmailsModel::EmailOf(const TRow& Row) const
{
    if (Row.Num < 0)
        return std::nullopt;
    const auto num = static_cast<size_t>(Row.Num);
    if (num < FEmails->size())
        return (*FEmails)[num];
    if (!FScan || num >= FScan->Rows())
        return std::nullopt;
    return TEmailView(ReadSpilled(*FScan, FGeneration, num).Email);
}

const TCarveInfo* TFoundEmailsModel::CarveOf(const TRow& Row) const
{
    if (!FCarve || Row.Num < 0)
        return nullptr;
    const auto num = static_cast<size_t>(Row.Num);
    if (num < FCarve->size())
        return &(*FCarve)[num];
    if (!FScan || num >= FScan->Rows())
        return nullptr;
    return &ReadSpilled(*FScan, FGeneration, num).Info;
}

QVariant TFoundEmailsModel::CarveData(const TRow& Row, int Column, int Role) const
{
    const TCarveInfo* info = CarveOf(Row);
    const std::optional<TEmailView> email = EmailOf(Row);
    if (!info || !email || !IsCarveColumn(Column))
        return {};
    // Where found is the byte offset of the message's separator line in the disk or image: what
    // a hex viewer or dd's skip= takes.
    const qint64 offset = email->MessageStart;
    if (Role == SortNumberRole) {
        switch (Column) {
        case WhereFound:
            return offset;
        case Copies:
            return static_cast<qint64>(info->Copies);
        case OnlyOnDisk:
            return static_cast<qint64>(!info->InMailFile);
        default:
            return static_cast<qint64>(info->DamagedEnd);
        }
    }
    if (Role == Qt::ToolTipRole) {
        switch (Column) {
        case WhereFound:
            return tr("Found at byte %1 of the disk or image").arg(offset);
        case Copies:
            return info->Version ? tr("%Ln copies found; other versions of it are listed too", nullptr, info->Copies)
                                 : tr("%Ln copies found", nullptr, info->Copies);
        case OnlyOnDisk:
            return info->InMailFile ? tr("A mail file in the tree still holds this message")
                                    : tr("No mail file in the tree holds this message: it is only on the disk");
        default:
            return info->DamagedEnd ? tr("The copy ends at a block that is not text: its end may be lost") : QString();
        }
    }
    switch (Column) {
    case WhereFound:
        return QLocale().toString(offset);
    case Copies:
        return QString::number(info->Copies);
    case OnlyOnDisk:
        return info->InMailFile ? QString() : tr("Yes");
    default:
        return info->DamagedEnd ? tr("Yes") : QString();
    }
}

std::string_view TFoundEmailsModel::RawHeader(const TEmailView& Email, int Column)
{
    return HeaderValue(Email, HeaderOf(Column).value_or(THeaderValue::Subject));
}

const TFoundEmailsModel::TShownTexts& TFoundEmailsModel::ShownTexts(const TRow& Row, const TEmailView& Email) const
{
    if (const auto known = FShown.find(Row.Num); known != FShown.end())
        return known->second;
    // Bounded: when full, the texts are made again as rows are painted.
    if (FShown.size() >= kShownCacheRows)
        FShown.clear();
    TShownTexts texts;
    // A date that can be read is shown as the moment it names, in the user's zone and locale (the
    // tooltip keeps the header's own text); one that cannot, as it is written.
    texts[0] = ShownDate(Email.Date);
    for (int column = Date; column <= Subject; ++column)
        if (QString& text = texts[static_cast<size_t>(column - Date)]; text.isEmpty())
            text = ShownHeader(RawHeader(Email, column));
    return FShown.emplace(static_cast<int>(Row.Num), std::move(texts)).first->second;
}

QVariant TFoundEmailsModel::DisplayText(const TRow& Row, int Column) const
{
    if (Column == ItemNum)
        return QString::number(Row.Num);
    const std::optional<TEmailView> email = EmailOf(Row);
    if (!email)
        return {};
    if (Column == Status) {
        if (email->Fragment)
            return tr("Fragment"); // bytes that lie in no message, listed as they are
        return MarkedDeleted(*email) ? tr("Deleted", "a message's status") : QString();
    }
    if (Column >= Date && Column <= Subject)
        return ShownTexts(Row, *email)[static_cast<size_t>(Column - Date)];
    if (Column == Folder && !FParts.empty())
        return FFolderTexts[static_cast<qsizetype>(PartOf(Row.Num))];
    return {};
}

void TFoundEmailsModel::SetRowChecked(TRow& Row, bool Checked)
{
    FCheckedCount += static_cast<int>(Checked) - static_cast<int>(Row.Checked);
    Row.Checked = Checked;
    // The mark goes with the message, to come back when it is listed again.
    if (const std::optional<TEmailView> email = EmailOf(Row); email) {
        if (Checked)
            CheckedOf(Row.Num).insert(CheckKey(*email));
        else
            CheckedOf(Row.Num).erase(CheckKey(*email));
    }
}

bool TFoundEmailsModel::setData(const QModelIndex& Index, const QVariant& Value, int Role)
{
    if (Role != Qt::CheckStateRole || !Index.isValid() || Index.column() != ItemNum || Index.row() >= rowCount())
        return false;
    SetRowChecked(FRows[static_cast<size_t>(Index.row())], Value.value<Qt::CheckState>() == Qt::Checked);
    emit dataChanged(Index, Index, { Qt::CheckStateRole });
    return true;
}

uint64_t TFoundEmailsModel::CheckKey(const TEmailView& Email)
{
    // Where the message starts and what its separator line and header block hold: the same
    // message in a new index of the same file, never another one that came to start there.
    return static_cast<uint64_t>(Email.MessageStart) * 0x9E3779B97F4A7C15ULL ^ Email.Digest;
}

Qt::ItemFlags TFoundEmailsModel::flags(const QModelIndex& Index) const
{
    if (!Index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
    // The same column is the one setData accepts a check state for; the two must agree.
    if (Index.column() == ItemNum)
        flags |= Qt::ItemIsUserCheckable;
    return flags;
}

QVariant TFoundEmailsModel::headerData(int Section, Qt::Orientation Orientation, int Role) const
{
    static const char* const kCaptions[ColumnCount] = { QT_TR_NOOP("Item Num"), QT_TR_NOOP("Date"), QT_TR_NOOP("From"),
        QT_TR_NOOP("To"), QT_TR_NOOP("Subject"), QT_TR_NOOP("Status"), QT_TR_NOOP("Folder"), QT_TR_NOOP("Where found"),
        QT_TR_NOOP("Copies"), QT_TR_NOOP("Only on disk"), QT_TR_NOOP("Damaged end") };
    if (Orientation != Qt::Horizontal || Role != Qt::DisplayRole || Section < 0 || Section >= ColumnCount)
        return {};
    return tr(kCaptions[Section]);
}

} // namespace quillmend
