#include "mainwindow/messagelist.h"

#include "mainwindow/application.h"
#include "mainwindow/rowsort.h"
#include "platform/heap.h"
#include "widgets/showndate.h"

#include <QDateTime>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLocale>
#include <QMenu>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTableView>
#include <algorithm>

namespace quillmend {

namespace {

// "Item Num", "Status" and "Date" are measured for their texts; From and To get these widths and
// Subject the rest, so the list shows every column at the window's first size.
constexpr int kTextColumnWidths[] = { 0, 160, 130, 200 }; // Date, From, To, Subject
constexpr int kFolderColumnWidth = 110;
// A date as wide as the locale's short form writes them (two-digit day and month, a late hour).
constexpr const char* kWidestDate = "Wed, 29 Dec 2099 22:58:58 +0000";
// At a small window From, To and Folder get narrower, down to this width, so that Subject keeps this much.
constexpr int kNarrowestText = 60;
constexpr int kSubjectRoom = 150;
// At a wide window (a maximised one) Subject keeps this much, and From, To and Folder share two
// thirds of the room past it, up to three quarters more than their first widths: the addresses
// they elide at the first size show whole.
constexpr int kSubjectWide = 400;
// The columns left of Subject that give up width at a small window, with their first widths.
constexpr int kFittedColumns[] = { TFoundEmailsModel::From, TFoundEmailsModel::To, TFoundEmailsModel::Folder };
constexpr int kFittedDefaults[] = { kTextColumnWidths[TFoundEmailsModel::From - TFoundEmailsModel::Date],
    kTextColumnWidths[TFoundEmailsModel::To - TFoundEmailsModel::Date], kFolderColumnWidth };
// The widest message number the list is laid out for: seven digits.
constexpr const char* kWidestNumber = "0000000";

} // namespace

TMessageList::TMessageList(QTableView* View, const QIcon& RowIcon, const QIcon& DeletedIcon)
    : QObject(View)
    , FView(View)
    , FModel(new TFoundEmailsModel(RowIcon, DeletedIcon, View))
    , FShown(new TSearchedRows(FModel, View))
{
    // A hundred thousand rows must list in well under a second: the list is a view over a model
    // that holds one small record per row and decodes texts only for the rows on screen, with
    // rows of one fixed height so the view never measures them.
    FView->setModel(FShown);
    connect(FView->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this](const QModelIndex& Current) {
        if (Current.isValid())
            FFollowNum = Current.data(TFoundEmailsModel::MessageNumberRole).toInt();
    });
    connect(FModel, &QAbstractItemModel::modelReset, this, [this] { FFollowNum = -1; });
    connect(FShown, &TSearchedRows::SearchedFurther, this, &TMessageList::FollowCurrent);
    FView->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    FView->verticalHeader()->setDefaultSectionSize(FView->fontMetrics().height() + 4);
    SetUpColumns();
    FView->installEventFilter(this);
    FViewport = FView->viewport();
    FViewport->installEventFilter(this);
    // A width the user gives From, To or Folder is the one it gets back when the window grows again.
    connect(FView->horizontalHeader(), &QHeaderView::sectionResized, this, [this](int Column, int, int Size) {
        // Hiding a column resizes it to nothing: its width when shown stays the one wanted.
        if (FFitting || FView->horizontalHeader()->isSectionHidden(Column))
            return;
        for (size_t i = 0; i < std::size(kFittedColumns); ++i)
            if (Column == kFittedColumns[i])
                FWantedWidths[i] = Size;
    });
}

void TMessageList::SetUpColumns()
{
    QHeaderView* header = FView->horizontalHeader();
    header->setSectionResizeMode(QHeaderView::Interactive);
    header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    header->setSectionsClickable(true);
    header->setStretchLastSection(true);
    // The status stands beside the number, where a glance down the list finds it.
    header->moveSection(header->visualIndex(TFoundEmailsModel::Status), TFoundEmailsModel::ItemNum + 1);

    // "Item Num" fits a seven-digit number beside its check box and icon, as the item delegate
    // lays out a cell.
    QStyleOptionViewItem cell;
    cell.initFrom(FView);
    cell.features = QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDecoration
        | QStyleOptionViewItem::HasDisplay;
    cell.decorationSize = FView->iconSize();
    cell.text = QString::fromLatin1(kWidestNumber);
    const QStyle* style = FView->style();
    const int margin = 2 * style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, FView) + 8;
    FView->setColumnWidth(TFoundEmailsModel::ItemNum,
        style->sizeFromContents(QStyle::CT_ItemViewItem, &cell, QSize(), FView).width() + margin);
    // "Status" leaves room for the header's sort arrow.
    const int arrow = style->pixelMetric(QStyle::PM_HeaderMarkSize, nullptr, header);
    FView->setColumnWidth(TFoundEmailsModel::Status,
        std::max(header->fontMetrics().horizontalAdvance(
                     FModel->headerData(TFoundEmailsModel::Status, Qt::Horizontal).toString())
                + arrow,
            FView->fontMetrics().horizontalAdvance(TFoundEmailsModel::tr("Deleted", "a message's status")))
            + 2 * margin);
    for (int column = TFoundEmailsModel::Date; column <= TFoundEmailsModel::Subject; ++column)
        FView->setColumnWidth(column, kTextColumnWidths[column - TFoundEmailsModel::Date]);
    // The folder stands before the subject, which takes the rest of the width.
    header->moveSection(
        header->visualIndex(TFoundEmailsModel::Folder), header->visualIndex(TFoundEmailsModel::Subject));
    FView->setColumnWidth(TFoundEmailsModel::Folder, kFolderColumnWidth);
    header->setSectionHidden(TFoundEmailsModel::Folder, true);
    std::copy(std::begin(kFittedDefaults), std::end(kFittedDefaults), FWantedWidths);
    KeepWantedWidths();
    // A whole date as the list shows it, in the locale's short form, whatever the font.
    FView->setColumnWidth(TFoundEmailsModel::Date,
        std::max(header->fontMetrics().horizontalAdvance(
                     FModel->headerData(TFoundEmailsModel::Date, Qt::Horizontal).toString())
                + arrow,
            FView->fontMetrics().horizontalAdvance(ShownDate(kWidestDate)))
            + 2 * margin);
    // Columns can be dragged into another order and hidden from the header's menu; the window
    // keeps both between runs with the header's state.
    header->setSectionsMovable(true);
    header->setFirstSectionMovable(false);
    header->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(header, &QHeaderView::customContextMenuRequested, this, &TMessageList::ShowHeaderMenu);
    // The carving's columns follow Subject, what matters most first: only on disk, damaged end,
    // copies; the offset last, where the rest of the width lets a large disk's offset show whole.
    // Each is as wide as its caption and sort arrow.
    int after = header->visualIndex(TFoundEmailsModel::Subject);
    for (const int column : { TFoundEmailsModel::OnlyOnDisk, TFoundEmailsModel::DamagedEnd, TFoundEmailsModel::Copies,
             TFoundEmailsModel::WhereFound }) {
        header->moveSection(header->visualIndex(column), ++after);
        FView->setColumnWidth(column,
            header->fontMetrics().horizontalAdvance(FModel->headerData(column, Qt::Horizontal).toString()) + arrow
                + margin);
    }
    FView->setColumnWidth(TFoundEmailsModel::WhereFound,
        std::max(FView->columnWidth(TFoundEmailsModel::WhereFound),
            FView->fontMetrics().horizontalAdvance(QLocale().toString(Q_INT64_C(999999999999))) + margin));
    ShowCarveColumns();
}

void TMessageList::ShowHeaderMenu(const QPoint& At)
{
    QHeaderView* header = FView->horizontalHeader();
    QMenu menu(header);
    // "Item Num" holds the check boxes: it always shows. The carving's columns are offered only
    // while a carved source is listed.
    for (int column = TFoundEmailsModel::ItemNum + 1; column < FModel->columnCount(); ++column) {
        if (TFoundEmailsModel::IsCarveColumn(column) && !FModel->Carved())
            continue;
        QAction* shown = menu.addAction(FModel->headerData(column, Qt::Horizontal).toString());
        shown->setCheckable(true);
        shown->setChecked(!header->isSectionHidden(column));
        connect(shown, &QAction::toggled, header, [this, header, column](bool On) {
            header->setSectionHidden(column, !On);
            if (TFoundEmailsModel::IsCarveColumn(column)) {
                if (On)
                    FHiddenCarveColumns.erase(column);
                else
                    FHiddenCarveColumns.insert(column);
            }
        });
    }
    menu.exec(header->mapToGlobal(At));
}

void TMessageList::ShowCarveColumns()
{
    QHeaderView* header = FView->horizontalHeader();
    for (int column = TFoundEmailsModel::WhereFound; column <= TFoundEmailsModel::DamagedEnd; ++column) {
        const bool hidden = !FModel->Carved() || FHiddenCarveColumns.contains(column);
        if (header->isSectionHidden(column) != hidden)
            header->setSectionHidden(column, hidden);
    }
    FitTextColumns();
}

void TMessageList::Show(std::shared_ptr<const TEmailArray> Emails,
    std::shared_ptr<const TFoundEmailsModel::TCarveArray> Carve, std::shared_ptr<const TCarveResults> Scan)
{
    FModel->Reset(std::move(Emails), {}, std::move(Carve), std::move(Scan));
    ShowCarveColumns();
}

void TMessageList::Show(const TListedSource& Listed)
{
    // "Folder" tells the rows of several mail files apart; in the list of one it would say the
    // same on every row, so it shows only in the first (the user may show or hide it again).
    if (const bool several = Listed.Several(); several != FSeveralShown) {
        FView->horizontalHeader()->setSectionHidden(TFoundEmailsModel::Folder, !several);
        FSeveralShown = several;
    }
    if (Listed.Several())
        FModel->Reset(Listed.Emails, Listed.Parts, Listed.Carve);
    else if (!Listed.Path.empty())
        FModel->Reset(
            Listed.Emails, { { Listed.Path, Listed.Identity, 0, Listed.Count(), {} } }, Listed.Carve, Listed.Scan);
    else
        FModel->Reset(Listed.Emails);
    ShowCarveColumns();
}

void TMessageList::Add(size_t Num)
{
    FModel->Append(static_cast<int>(std::min<size_t>(Num, static_cast<size_t>(TFoundEmailsModel::kMaxNum) + 1)));
}

void TMessageList::ShowPending()
{
    // Rows come in file order, so the newest is the last: keep it in sight.
    if (FModel->Flush())
        FView->scrollToBottom();
}

void TMessageList::SortByColumn(int Column)
{
    if (Column < 0 || Column >= TFoundEmailsModel::ColumnCount)
        return;
    FSortState.Click(Column);
    Sort();
    FSorted = true;
    ShowSortIndicator();
    ShowCurrentRow();
}

void TMessageList::SortAgain(bool KeepSort)
{
    FSorted = FSorted && KeepSort;
    if (FSorted)
        Sort();
    ShowSortIndicator();
    ShowCurrentRow();
}

void TMessageList::Sort()
{
    FModel->Reorder(SortedRowOrder(*FModel, FSortState.Column, FSortState.Ascending));
    GiveBackFreeHeap(); // the keys of every row, made on several threads
}

void TMessageList::Search(const TSearchQuery& Query)
{
    FShown->Search(Query);
    FollowCurrent();
}

void TMessageList::FollowCurrent()
{
    QModelIndex current = FView->currentIndex();
    if (!current.isValid() && FFollowNum >= 0) {
        for (int row = 0; row < FShown->rowCount(); ++row)
            if (FModel->NumAt(FShown->SourceRow(row)) == FFollowNum) {
                current = FShown->index(row, TFoundEmailsModel::ItemNum);
                FView->setCurrentIndex(current);
                break;
            }
    }
    if (current.isValid())
        FView->scrollTo(current);
}

std::optional<std::pair<QDate, QDate>> TMessageList::ListedDays() const
{
    std::optional<std::pair<qint64, qint64>> span;
    for (int row = 0; row < FModel->rowCount(); ++row) {
        const QVariant seconds = FModel->index(row, TFoundEmailsModel::Date).data(TFoundEmailsModel::DateSecondsRole);
        if (!seconds.isValid())
            continue;
        const qint64 at = seconds.toLongLong();
        span = span ? std::pair(std::min(span->first, at), std::max(span->second, at)) : std::pair(at, at);
    }
    if (!span)
        return std::nullopt;
    return std::pair(
        QDateTime::fromSecsSinceEpoch(span->first).date(), QDateTime::fromSecsSinceEpoch(span->second).date());
}

void TMessageList::CheckShown()
{
    if (FShown->Searching())
        FModel->SetRowsChecked(FShown->ShownRows(), true);
    else
        FModel->SetAllChecked(true);
}

void TMessageList::ShowCurrentRow()
{
    if (FShown->rowCount() == 0)
        return;
    QModelIndex current = FView->currentIndex();
    if (!current.isValid()) {
        current = FShown->index(0, TFoundEmailsModel::ItemNum);
        FView->setCurrentIndex(current);
    }
    FView->scrollTo(current);
}

void TMessageList::ShowSortIndicator()
{
    QHeaderView* header = FView->horizontalHeader();
    header->setSortIndicatorShown(FSorted);
    if (FSorted)
        header->setSortIndicator(FSortState.Column, FSortState.Ascending ? Qt::AscendingOrder : Qt::DescendingOrder);
}

std::vector<size_t> TMessageList::Nums(bool CheckedOnly) const
{
    // In the order the user sees the rows, however the list is sorted. Checked messages are read
    // from every listed row, also those the search hides; the listed ones are the rows shown.
    const QAbstractItemModel* rows = CheckedOnly ? static_cast<const QAbstractItemModel*>(FModel) : FView->model();
    const size_t messages = FModel->MessageCount();
    std::vector<size_t> nums;
    for (int row = 0; row < rows->rowCount(); ++row) {
        const QModelIndex item = rows->index(row, TFoundEmailsModel::ItemNum);
        if (CheckedOnly && item.data(Qt::CheckStateRole).value<Qt::CheckState>() != Qt::Checked)
            continue;
        const int num = item.data(TFoundEmailsModel::MessageNumberRole).toInt();
        if (num >= 0 && static_cast<size_t>(num) < messages)
            nums.push_back(static_cast<size_t>(num));
    }
    return nums;
}

std::vector<size_t> TMessageList::CheckedNums() const
{
    return Nums(true);
}

std::vector<size_t> TMessageList::ListedNums() const
{
    return Nums(false);
}

int TMessageList::CurrentNum() const
{
    const QModelIndex current = FView->currentIndex();
    return current.isValid() ? current.data(TFoundEmailsModel::MessageNumberRole).toInt() : -1;
}

TMessageList::TSnapshot TMessageList::Snapshot() const
{
    return { FModel->Listing(), FView->currentIndex().row() };
}

void TMessageList::Restore(TSnapshot Snapshot)
{
    FModel->Restore(std::move(Snapshot.Listing));
    ShowCarveColumns();
    if (Snapshot.CurrentRow >= 0)
        FView->setCurrentIndex(FShown->index(Snapshot.CurrentRow, TFoundEmailsModel::ItemNum));
}

void TMessageList::ToggleCurrentCheck()
{
    const QModelIndex current = FView->currentIndex();
    if (!current.isValid())
        return;
    // The selected rows all take the current row's new state (the current row alone when it is
    // not among them).
    const QModelIndex box = current.siblingAtColumn(TFoundEmailsModel::ItemNum);
    const bool checked = box.data(Qt::CheckStateRole).value<Qt::CheckState>() == Qt::Checked;
    SetCheckedRows(!checked);
}

void TMessageList::SetCheckedRows(bool Checked)
{
    QModelIndexList rows = FView->selectionModel()->selectedRows(TFoundEmailsModel::ItemNum);
    const QModelIndex current = FView->currentIndex();
    if (current.isValid() && !FView->selectionModel()->isRowSelected(current.row(), {}))
        rows = { current.siblingAtColumn(TFoundEmailsModel::ItemNum) };
    for (const QModelIndex& box : rows)
        FShown->setData(box, Checked ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole);
}

std::vector<size_t> TMessageList::SelectedNums() const
{
    QModelIndexList rows = FView->selectionModel()->selectedRows(TFoundEmailsModel::ItemNum);
    std::sort(rows.begin(), rows.end(), [](const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); });
    std::vector<size_t> nums;
    nums.reserve(static_cast<size_t>(rows.size()));
    for (const QModelIndex& row : rows)
        nums.push_back(row.data(TFoundEmailsModel::MessageNumberRole).toULongLong());
    return nums;
}

QString TMessageList::SelectedRowsText() const
{
    // One line per selected row, the shown columns in their shown order, separated by tabs: what
    // a spreadsheet or a text editor takes as a table.
    QModelIndexList rows = FView->selectionModel()->selectedRows();
    std::sort(rows.begin(), rows.end(), [](const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); });
    const QHeaderView* header = FView->horizontalHeader();
    QStringList lines;
    for (const QModelIndex& row : rows) {
        QStringList cells;
        for (int visual = 0; visual < header->count(); ++visual) {
            const int column = header->logicalIndex(visual);
            if (!header->isSectionHidden(column))
                cells << row.siblingAtColumn(column).data(TFoundEmailsModel::SortTextRole).toString();
        }
        lines << cells.join(QLatin1Char('\t'));
    }
    return lines.join(QLatin1Char('\n'));
}

void TMessageList::ShowWantedWidths()
{
    FFitting = true;
    for (size_t i = 0; i < std::size(kFittedColumns); ++i)
        FView->setColumnWidth(kFittedColumns[i], FWantedWidths[i]);
    FFitting = false;
}

void TMessageList::KeepWantedWidths()
{
    for (size_t i = 0; i < std::size(kFittedColumns); ++i)
        if (!FView->isColumnHidden(kFittedColumns[i]))
            FWantedWidths[i] = FView->columnWidth(kFittedColumns[i]);
}

void TMessageList::HeaderRestored()
{
    KeepWantedWidths();
    ShowCarveColumns();
}

void TMessageList::FitTextColumns()
{
    // Not before the list is laid out in its window: its width means nothing yet.
    if (!FView->isVisible())
        return;
    const QHeaderView* header = FView->horizontalHeader();
    if (header->isSectionHidden(TFoundEmailsModel::Subject))
        return;
    // Widths the user gave (now or in an earlier run) are the user's: left as they are.
    for (size_t i = 0; i < std::size(kFittedColumns); ++i)
        if (FWantedWidths[i] != kFittedDefaults[i])
            return;
    // What stands left of Subject besides the columns that give up width; the columns right of
    // it are scrolled to.
    const auto fittedAt = [](int Column) {
        return std::find(std::begin(kFittedColumns), std::end(kFittedColumns), Column) - std::begin(kFittedColumns);
    };
    int others = 0;
    int wanted = 0;
    bool fitted[std::size(kFittedColumns)] = {};
    for (int visual = 0; visual < header->visualIndex(TFoundEmailsModel::Subject); ++visual) {
        const int column = header->logicalIndex(visual);
        if (header->isSectionHidden(column))
            continue;
        if (const auto i = fittedAt(column); i < std::ssize(kFittedColumns)) {
            wanted += FWantedWidths[i];
            fitted[i] = true;
        } else
            others += header->sectionSize(column);
    }
    // From, To and (in a list of several mail files) Folder give up width in proportion, down to
    // kNarrowestText, so that Subject keeps kSubjectRoom in view; they get it back as the list grows,
    // and more at a wide window.
    const int room = std::max(0, FView->viewport()->width() - others - kSubjectRoom);
    const int grown = std::clamp((room + kSubjectRoom - kSubjectWide - wanted) * 2 / 3, 0, wanted * 3 / 4);
    FFitting = true;
    for (size_t i = 0; i < std::size(kFittedColumns); ++i) {
        const int width = FWantedWidths[i];
        FView->setColumnWidth(kFittedColumns[i],
            !fitted[i]           ? width
                : room >= wanted ? width + grown * width / std::max(1, wanted)
                                 : std::max(kNarrowestText, room * width / std::max(1, wanted)));
    }
    FFitting = false;
}

bool TMessageList::eventFilter(QObject* Watched, QEvent* Event)
{
    // Compared by the pointer kept: the view may be half destroyed when its last events come.
    if (Watched == FViewport && Event->type() == QEvent::Resize)
        FitTextColumns();
    // The window is disabled while it loads or runs a job: the instant search's texts wait.
    if (Watched == FView && Event->type() == QEvent::EnabledChange)
        FShown->HoldTexts(!FView->isEnabled());
    // Space checks or clears the current row, whichever of its cells is current.
    if (Watched == FView && Event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(Event);
        if (key->key() == Qt::Key_Space && key->modifiers() == Qt::NoModifier) {
            RunHandler([this] { ToggleCurrentCheck(); });
            return true;
        }
        // Home and End go to the first and the last row (the table's own keys move along the
        // row's cells, which shows nothing in a list of whole rows).
        if ((key->key() == Qt::Key_Home || key->key() == Qt::Key_End) && key->modifiers() == Qt::NoModifier
            && FShown->rowCount() > 0) {
            const int row = key->key() == Qt::Key_Home ? 0 : FShown->rowCount() - 1;
            const QModelIndex current = FView->currentIndex();
            const QModelIndex to = FShown->index(row, current.isValid() ? current.column() : 0);
            FView->setCurrentIndex(to);
            FView->scrollTo(to);
            return true;
        }
    }
    return QObject::eventFilter(Watched, Event);
}

} // namespace quillmend
