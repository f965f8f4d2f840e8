#include "mainwindow/searchedrows.h"

#include "mainwindow/foundemailsmodel.h"
#include "platform/heap.h"

#include <QElapsedTimer>
#include <algorithm>
#include <array>

namespace quillmend {

namespace {

// An idle slice makes texts for about this long, so the window still answers at once.
constexpr qint64 kSliceMilliseconds = 8;
// A search makes at most so many missing texts itself (about 20 ms); the idle slices make the
// rest.
constexpr size_t kMadeBySearch = 10000;

// The searched columns whose texts TSearchTexts keeps, by message: all but the folder's, which
// is searched by mail file (FFolders); with the header value each shows, if any.
struct TValueColumns {
    std::array<int, TSearchTexts::kMostValues> Columns {};
    std::array<std::optional<THeaderValue>, TSearchTexts::kMostValues> Headers {};
    size_t Count = 0;
};
constexpr TValueColumns kValueColumns = [] {
    TValueColumns columns;
    for (const int column : TFoundEmailsModel::kSearchedColumns)
        if (column != TFoundEmailsModel::Folder) {
            columns.Headers[columns.Count] = TFoundEmailsModel::HeaderOf(column);
            columns.Columns[columns.Count++] = column;
        }
    return columns;
}();

} // namespace

TSearchedRows::TSearchedRows(TFoundEmailsModel* Rows, QObject* Parent)
    : QAbstractProxyModel(Parent)
    , FRows(Rows)
{
    QAbstractProxyModel::setSourceModel(Rows);
    FMaker.setInterval(0);
    connect(&FMaker, &QTimer::timeout, this, &TSearchedRows::MakeSomeTexts);
    connect(Rows, &QAbstractItemModel::modelAboutToBeReset, this, [this] { beginResetModel(); });
    connect(Rows, &QAbstractItemModel::modelReset, this, [this] {
        SourceReset();
        endResetModel();
    });
    // The list model only appends rows or lists anew; rows taken away are followed as a new list.
    connect(Rows, &QAbstractItemModel::rowsAboutToBeRemoved, this, [this] { beginResetModel(); });
    connect(Rows, &QAbstractItemModel::rowsRemoved, this, [this] {
        SourceReset();
        endResetModel();
    });
    connect(Rows, &QAbstractItemModel::rowsInserted, this,
        [this](const QModelIndex&, int First, int Last) { SourceRowsInserted(First, Last); });
    connect(Rows, &QAbstractItemModel::layoutAboutToBeChanged, this, &TSearchedRows::SourceLayoutAboutToBeChanged);
    connect(Rows, &QAbstractItemModel::layoutChanged, this, &TSearchedRows::SourceLayoutChanged);
    connect(Rows, &QAbstractItemModel::dataChanged, this, &TSearchedRows::SourceDataChanged);
    connect(Rows, &QAbstractItemModel::headerDataChanged, this, &QAbstractItemModel::headerDataChanged);
    SourceReset();
}

void TSearchedRows::Search(const TSearchQuery& Query)
{
    if (Query == FQuery)
        return;
    // More typed after the same words: only the rows shown now can still pass (unless some rows
    // were not searched yet for want of their text).
    const bool narrowing = FUnsearched == 0 && Query.Narrows(FQuery);
    FQuery = Query;
    FPrepared = TPreparedQuery(Query);
    ShowRows(narrowing && !FAll ? Passing(FShown) : Passing());
}

std::optional<std::vector<int>> TSearchedRows::Passing(size_t MakeAtMost)
{
    FUnsearched = 0;
    if (!Searching())
        return std::nullopt;
    return PassingOf(
        static_cast<size_t>(FRows->rowCount()), [](size_t Row) { return static_cast<int>(Row); }, MakeAtMost);
}

std::vector<int> TSearchedRows::Passing(const std::vector<int>& Rows, size_t MakeAtMost)
{
    FUnsearched = 0;
    return PassingOf(
        Rows.size(), [&Rows](size_t At) { return Rows[At]; }, MakeAtMost);
}

template <class TRowAt> std::vector<int> TSearchedRows::PassingOf(size_t Count, TRowAt RowAt, size_t MakeAtMost)
{
    FollowFolders();
    size_t made = kMadeBySearch - std::min(MakeAtMost, kMadeBySearch);
    std::vector<int> passing;
    // The rows' records and values are fetched a few rows ahead: the rows may come in any order.
    constexpr size_t kRecordsAhead = 16;
    constexpr size_t kValuesAhead = 8;
    for (size_t i = 0; i < Count; ++i) {
        // (Only the index's own: a disk scan's rows past it are read back from its temporary file.)
        if (i + kRecordsAhead < Count)
            if (const int num = FRows->NumAt(RowAt(i + kRecordsAhead));
                num >= 0 && static_cast<size_t>(num) < FTextsOf->size())
                FTextsOf->PrefetchRecord(static_cast<size_t>(num));
        if (i + kValuesAhead < Count)
            if (const int num = FRows->NumAt(RowAt(i + kValuesAhead));
                num >= 0 && static_cast<size_t>(num) < FTextsOf->size())
                FTextsOf->PrefetchValues(static_cast<size_t>(num));
        if (const int row = RowAt(i); Passes(row, made))
            passing.push_back(row);
    }
    return passing;
}

bool TSearchedRows::Passes(int Row, size_t& Made)
{
    if (!Searching())
        return true;
    const int num = FRows->NumAt(Row);
    if (num < 0)
        return false;
    if (!FTexts.Has(static_cast<size_t>(num))) {
        // A search right after a long listing does not wait for every text: the idle slices
        // make the rest and search again.
        if (Made >= kMadeBySearch) {
            ++FUnsearched;
            return false;
        }
        MakeText(Row);
        ++Made;
    }
    const size_t part = FFolders.empty() ? 0 : std::min(FRows->PartOf(num), FFolders.size() - 1);
    return FFolders.empty() ? FTexts.Matches(static_cast<size_t>(num), {}, 0, FPrepared)
                            : FTexts.Matches(static_cast<size_t>(num), FFolders[part], FFolderBytes[part], FPrepared);
}

void TSearchedRows::MakeText(int Row)
{
    const int num = FRows->NumAt(Row);
    if (num < 0)
        return;
    // The texts the list shows (decoded afresh, not the painted rows' kept ones), so a column
    // added to kSearchedColumns is searched as it reads, with the raw value each was decoded
    // from: one that shows as it is written is searched there.
    std::vector<TSearchedValue> values(kValueColumns.Count);
    for (size_t i = 0; i < kValueColumns.Count; ++i) {
        const int column = kValueColumns.Columns[i];
        values[i].Shown = FRows->index(Row, column).data(TFoundEmailsModel::SortTextRole).toString();
        values[i].Header = kValueColumns.Headers[i];
    }
    const QVariant date = FRows->index(Row, TFoundEmailsModel::Date).data(TFoundEmailsModel::DateSecondsRole);
    FTexts.Add(static_cast<size_t>(num), values,
        date.isValid() ? std::optional<int64_t>(date.toLongLong()) : std::optional<int64_t>());
}

void TSearchedRows::FollowFolders()
{
    // One mail file's rows all say its folder: a folder's name typed would find every row.
    if (!FRows->SeveralFiles()) {
        FFolders.clear();
        FFolderBytes.clear();
        FFoldersOf.clear();
        return;
    }
    if (FRows->FolderTexts() == FFoldersOf)
        return;
    FFoldersOf = FRows->FolderTexts();
    FFolders.clear();
    FFolderBytes.clear();
    for (const QString& folder : FFoldersOf) {
        FFolders.push_back(FoldedSearchText(folder));
        FFolderBytes.push_back(TSearchTexts::BytesSeen(FFolders.back()));
    }
}

bool TSearchedRows::TextsReady() const
{
    return FNextToMake >= FRows->rowCount();
}

void TSearchedRows::HoldTexts(bool Held)
{
    FHeld = Held;
    if (Held)
        FMaker.stop();
    else if (!TextsReady())
        StartMaking();
}

void TSearchedRows::StartMaking()
{
    if (!FHeld)
        FMaker.start();
}

void TSearchedRows::MakeSomeTexts()
{
    QElapsedTimer slice;
    slice.start();
    const int rows = FRows->rowCount();
    FTexts.Size(FTextsOf->size());
    for (int made = 0; FNextToMake < rows; ++FNextToMake) {
        if (const int num = FRows->NumAt(FNextToMake); num >= 0 && !FTexts.Has(static_cast<size_t>(num))) {
            MakeText(FNextToMake);
            if (++made % 64 == 0 && slice.elapsed() >= kSliceMilliseconds)
                break; // on in the next slice
        }
    }
    if (FNextToMake >= rows) {
        FMaker.stop();
        FTexts.Compact();
        GiveBackFreeHeap(); // the folded texts made and dropped on the way
    }
    // A search that had to leave rows out for want of their texts looks at them now.
    if (FUnsearched > 0 && Searching()) {
        ShowRows(Passing(0));
        emit SearchedFurther();
    }
}

int TSearchedRows::SourceRow(int Row) const
{
    if (Row < 0 || Row >= rowCount())
        return -1;
    return FAll ? Row : FShown[static_cast<size_t>(Row)];
}

void TSearchedRows::SetShown(std::optional<std::vector<int>> Shown)
{
    FAll = !Shown;
    FAllCount = FRows->rowCount();
    FShown = Shown ? std::move(*Shown) : std::vector<int>();
}

void TSearchedRows::ShowRows(std::optional<std::vector<int>> Shown)
{
    if (Shown ? !FAll && *Shown == FShown : FAll)
        return;
    emit layoutAboutToBeChanged();
    // Only the view's few remembered places (current row, selection) are persistent indexes; a
    // row no longer shown leaves them.
    const QModelIndexList before = persistentIndexList();
    QModelIndexList after;
    after.reserve(before.size());
    for (const QModelIndex& place : before) {
        const int row = SourceRow(place.row());
        if (!Shown) {
            after.append(createIndex(row, place.column()));
            continue;
        }
        const auto at = std::lower_bound(Shown->begin(), Shown->end(), row);
        after.append(at != Shown->end() && *at == row
                ? createIndex(static_cast<int>(at - Shown->begin()), place.column())
                : QModelIndex());
    }
    SetShown(std::move(Shown));
    changePersistentIndexList(before, after);
    emit layoutChanged();
}

void TSearchedRows::SearchAgain()
{
    // Through every row: what the rows shown now passed says nothing of the texts made again.
    ShowRows(Passing());
}

void TSearchedRows::SourceReset()
{
    // The same index listed again (another filter, "Deleted only") keeps its texts.
    if (FRows->Emails() != FTextsOf) {
        FTextsOf = FRows->Emails();
        FTexts.Clear(FTextsOf.get());
    }
    SetShown(Passing());
    FNextToMake = 0;
    StartMaking();
}

void TSearchedRows::SourceRowsInserted(int First, int Last)
{
    const int count = Last - First + 1;
    if (FAll) {
        beginInsertRows(QModelIndex(), First, Last);
        FAllCount += count;
        endInsertRows();
        FNextToMake = std::min(FNextToMake, First);
        StartMaking();
        return;
    }
    std::vector<int> passing;
    size_t made = 0;
    FollowFolders();
    for (int row = First; row <= Last; ++row)
        if (Passes(row, made))
            passing.push_back(row);
    const auto at = std::lower_bound(FShown.begin(), FShown.end(), First);
    const int position = static_cast<int>(at - FShown.begin());
    if (!passing.empty())
        beginInsertRows(QModelIndex(), position, position + static_cast<int>(passing.size()) - 1);
    for (auto later = at; later != FShown.end(); ++later)
        *later += count;
    FShown.insert(FShown.begin() + position, passing.begin(), passing.end());
    if (!passing.empty())
        endInsertRows();
    FNextToMake = std::min(FNextToMake, First);
    StartMaking();
}

void TSearchedRows::SourceLayoutAboutToBeChanged()
{
    emit layoutAboutToBeChanged();
    FLayoutProxy = persistentIndexList();
    FLayoutSource.clear();
    FLayoutSource.reserve(static_cast<size_t>(FLayoutProxy.size()));
    for (const QModelIndex& place : FLayoutProxy)
        FLayoutSource.emplace_back(mapToSource(place));
}

void TSearchedRows::SourceLayoutChanged()
{
    // The rows came in a new order (a sort): the same messages pass, at their new places.
    SetShown(Passing());
    QModelIndexList after;
    after.reserve(FLayoutProxy.size());
    for (const QPersistentModelIndex& place : FLayoutSource)
        after.append(mapFromSource(place));
    changePersistentIndexList(FLayoutProxy, after);
    FLayoutProxy.clear();
    FLayoutSource.clear();
    FNextToMake = 0; // the rows with texts are at other places now
    StartMaking();
    emit layoutChanged();
}

void TSearchedRows::SourceDataChanged(
    const QModelIndex& TopLeft, const QModelIndex& BottomRight, const QList<int>& Roles)
{
    // A check box changed; anything else may have changed what a row shows (a better copy found
    // by a disk scan): its text is made again.
    if (Roles != QList<int> { Qt::CheckStateRole }) {
        if (TopLeft.row() == 0 && BottomRight.row() == FRows->rowCount() - 1) {
            FTexts.Clear(FTextsOf.get());
        } else {
            for (int row = TopLeft.row(); row <= BottomRight.row(); ++row)
                if (const int num = FRows->NumAt(row); num >= 0)
                    FTexts.Forget(static_cast<size_t>(num));
        }
        FNextToMake = 0;
        StartMaking();
        if (Searching())
            SearchAgain();
    }
    if (FAll) {
        emit dataChanged(index(TopLeft.row(), TopLeft.column()), index(BottomRight.row(), BottomRight.column()), Roles);
        return;
    }
    const auto first = std::lower_bound(FShown.begin(), FShown.end(), TopLeft.row());
    const auto last = std::upper_bound(FShown.begin(), FShown.end(), BottomRight.row());
    if (first < last)
        emit dataChanged(index(static_cast<int>(first - FShown.begin()), TopLeft.column()),
            index(static_cast<int>(last - FShown.begin()) - 1, BottomRight.column()), Roles);
}

QModelIndex TSearchedRows::mapToSource(const QModelIndex& ProxyIndex) const
{
    if (!ProxyIndex.isValid() || ProxyIndex.row() >= rowCount())
        return {};
    return FRows->index(SourceRow(ProxyIndex.row()), ProxyIndex.column());
}

QModelIndex TSearchedRows::mapFromSource(const QModelIndex& SourceIndex) const
{
    if (!SourceIndex.isValid())
        return {};
    if (FAll)
        return SourceIndex.row() < FAllCount ? createIndex(SourceIndex.row(), SourceIndex.column()) : QModelIndex();
    const auto at = std::lower_bound(FShown.begin(), FShown.end(), SourceIndex.row());
    if (at == FShown.end() || *at != SourceIndex.row())
        return {};
    return createIndex(static_cast<int>(at - FShown.begin()), SourceIndex.column());
}

QModelIndex TSearchedRows::index(int Row, int Column, const QModelIndex& Parent) const
{
    if (Parent.isValid() || Row < 0 || Row >= rowCount() || Column < 0 || Column >= columnCount())
        return {};
    return createIndex(Row, Column);
}

QModelIndex TSearchedRows::parent(const QModelIndex&) const
{
    return {};
}

int TSearchedRows::rowCount(const QModelIndex& Parent) const
{
    return Parent.isValid() ? 0 : FAll ? FAllCount : static_cast<int>(FShown.size());
}

int TSearchedRows::columnCount(const QModelIndex& Parent) const
{
    return Parent.isValid() ? 0 : FRows->columnCount();
}

} // namespace quillmend
