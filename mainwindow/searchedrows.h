#pragma once

#include "mailbox/messageindex.h"
#include "mainwindow/searchtexts.h"

#include <QAbstractProxyModel>
#include <QPersistentModelIndex>
#include <QStringList>
#include <QTimer>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quillmend {

class TFoundEmailsModel;

// The rows of the message list the instant search lets through, in the list's order: a proxy
// over TFoundEmailsModel that the view shows. The list model keeps every listed row (its sort,
// its check boxes); this one only hides rows. Each key typed must answer at once on a hundred
// thousand rows, so each message's shown From, To and Subject (TFoundEmailsModel::kSearchedColumns)
// are folded once into TSearchTexts, in slices while the window is idle after a listing, and a
// key only looks for words in those texts; a new search is told to the view as one change of
// layout, which keeps its current row and selection on the rows still shown.
class TSearchedRows : public QAbstractProxyModel {
    Q_OBJECT
public:
    explicit TSearchedRows(TFoundEmailsModel* Rows, QObject* Parent = nullptr);

    // Shows the listed rows that Query lets through (every row for an empty query).
    void Search(const TSearchQuery& Query);
    const TSearchQuery& Query() const { return FQuery; }
    bool Searching() const { return !FQuery.Empty(); }
    // The list model's rows shown, in their order; the one shown at Row (-1 past the end).
    std::vector<int> ShownRows() const
    {
        if (!FAll)
            return FShown;
        std::vector<int> all(static_cast<size_t>(FAllCount));
        for (size_t row = 0; row < all.size(); ++row)
            all[row] = static_cast<int>(row);
        return all;
    }
    int SourceRow(int Row) const;
    // What the folded texts take in memory, and whether every listed message has one.
    size_t TextBytes() const { return FTexts.MemoryBytes(); }
    bool TextsReady() const;
    // How many listed rows the last search could not look at yet: their texts are being made,
    // and the search looks at them once they are (SearchedFurther).
    size_t Unsearched() const { return FUnsearched; }
    // While held, no texts are made in idle slices (a search still makes those it needs): the
    // window is busy with a load or a job, and a list about to be replaced would only slow it.
    void HoldTexts(bool Held);

    QModelIndex mapToSource(const QModelIndex& ProxyIndex) const override;
    QModelIndex mapFromSource(const QModelIndex& SourceIndex) const override;
    QModelIndex index(int Row, int Column, const QModelIndex& Parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex& Child) const override;
    int rowCount(const QModelIndex& Parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& Parent = QModelIndex()) const override;

signals:
    // A search that left rows out for want of their texts has looked at more of them.
    void SearchedFurther();

private:
    // The listed rows that the query lets through, ascending (none: every row, nothing is
    // searched), making at most MakeAtMost missing texts (kMadeBySearch at most); or those of
    // Rows, while something is searched.
    std::optional<std::vector<int>> Passing(size_t MakeAtMost = SIZE_MAX);
    std::vector<int> Passing(const std::vector<int>& Rows, size_t MakeAtMost = SIZE_MAX);
    template <class TRowAt> std::vector<int> PassingOf(size_t Count, TRowAt RowAt, size_t MakeAtMost);
    // Whether the list model's row Row passes the query, its text made first while Made (texts
    // made by this search) allows; a row whose text is not made fails and counts as unsearched.
    bool Passes(int Row, size_t& Made);
    void MakeText(int Row);
    // The folded folder names of the listed mail files, as the list shows them now (none for
    // one mail file's rows).
    void FollowFolders();
    // Makes texts for a few milliseconds, from FNextToMake on; again later while some are missing.
    void MakeSomeTexts();
    void StartMaking(); // unless held
    // Shows Shown (list model rows, ascending; none: every row) in place of the rows shown now,
    // as one change of layout: the view's current row and selection stay on the rows still shown.
    void ShowRows(std::optional<std::vector<int>> Shown);
    // The same without telling the view (the list model told it more).
    void SetShown(std::optional<std::vector<int>> Shown);
    // Every row again, after the list model changed its rows in ways the search cannot follow.
    void SearchAgain();

    void SourceReset();
    void SourceRowsInserted(int First, int Last);
    void SourceLayoutAboutToBeChanged();
    void SourceLayoutChanged();
    void SourceDataChanged(const QModelIndex& TopLeft, const QModelIndex& BottomRight, const QList<int>& Roles);

    TFoundEmailsModel* FRows;
    bool FHeld = false;
    std::shared_ptr<const TEmailArray> FTextsOf; // the index FTexts are of
    TSearchTexts FTexts;
    TSearchQuery FQuery;
    TPreparedQuery FPrepared; // FQuery's
    QStringList FFoldersOf; // the list's folder texts FFolders are of
    std::vector<std::string> FFolders;
    std::vector<uint32_t> FFolderBytes; // TSearchTexts::BytesSeen of each
    // The rows shown: every row of FRows, FAllCount of them (while nothing is searched, so that a
    // long list costs no number a row here), or FShown, rows of FRows, ascending.
    bool FAll = true;
    int FAllCount = 0;
    std::vector<int> FShown;
    size_t FUnsearched = 0; // rows left out of the shown ones for want of their texts
    int FNextToMake = 0; // the idle slices look for rows without a text from here on
    QTimer FMaker;
    // Across a change of the list model's layout (a sort): the view's remembered places.
    QModelIndexList FLayoutProxy;
    std::vector<QPersistentModelIndex> FLayoutSource;
};

} // namespace quillmend
