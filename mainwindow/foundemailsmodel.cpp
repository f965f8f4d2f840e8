#include "mainwindow/foundemailsmodel.h"

#include <QString>
#include <stdexcept>

namespace quillmend {

// Only the display decodes, with the locale's codec.
QString TFoundEmailsModel::Decode(std::string_view Bytes)
{
    return QString::fromLocal8Bit(Bytes.data(), static_cast<qsizetype>(Bytes.size()));
}

TFoundEmailsModel::TFoundEmailsModel(const QIcon& RowIcon, QObject* Parent)
    : QAbstractTableModel(Parent)
    , FEmails(std::make_shared<const TEmailArray>())
    , FRowIcon(RowIcon)
{
}

void TFoundEmailsModel::Reset(std::shared_ptr<const TEmailArray> Emails)
{
    beginResetModel();
    FRows.clear();
    FRows.shrink_to_fit();
    FPending.clear();
    FEmails = Emails ? std::move(Emails) : std::make_shared<const TEmailArray>();
    endResetModel();
}

void TFoundEmailsModel::Append(int Num) { FPending.push_back({Num, false}); }

bool TFoundEmailsModel::Flush()
{
    if (FPending.empty())
        return false;
    const int first = static_cast<int>(FRows.size());
    beginInsertRows(QModelIndex(), first, first + static_cast<int>(FPending.size()) - 1);
    FRows.insert(FRows.end(), FPending.begin(), FPending.end());
    endInsertRows();
    FPending.clear();
    return true;
}

void TFoundEmailsModel::Reorder(const std::vector<int>& Order)
{
    std::vector<TRow> reordered;
    reordered.reserve(FRows.size());
    std::vector<int> newPosition(FRows.size(), -1);
    for (size_t i = 0; i < Order.size(); ++i) {
        const auto from = static_cast<size_t>(Order[i]);
        if (from >= FRows.size() || newPosition[from] >= 0)
            throw std::invalid_argument("The new order of the message list must hold every row once.");
        reordered.push_back(FRows[from]);
        newPosition[from] = static_cast<int>(i);
    }
    if (reordered.size() != FRows.size())
        throw std::invalid_argument("The new order of the message list must hold every row once.");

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
    for (TRow& row : FRows)
        row.Checked = Checked;
    emit dataChanged(index(0, ItemNum), index(rowCount() - 1, ItemNum), {Qt::CheckStateRole});
}

int TFoundEmailsModel::rowCount(const QModelIndex& Parent) const
{
    return Parent.isValid() ? 0 : static_cast<int>(FRows.size());
}

int TFoundEmailsModel::columnCount(const QModelIndex& Parent) const { return Parent.isValid() ? 0 : ColumnCount; }

QVariant TFoundEmailsModel::data(const QModelIndex& Index, int Role) const
{
    if (!Index.isValid() || Index.row() >= rowCount())
        return {};
    const TRow& row = FRows[static_cast<size_t>(Index.row())];
    switch (Role) {
    case Qt::DisplayRole:
        return DisplayText(row, Index.column());
    case Qt::DecorationRole:
        return Index.column() == ItemNum ? QVariant(FRowIcon) : QVariant();
    case Qt::CheckStateRole:
        return Index.column() == ItemNum ? QVariant(row.Checked ? Qt::Checked : Qt::Unchecked) : QVariant();
    case MessageNumberRole:
        return row.Num;
    default:
        return {};
    }
}

QVariant TFoundEmailsModel::DisplayText(const TRow& Row, int Column) const
{
    if (Column == ItemNum)
        return QString::number(Row.Num);
    if (Row.Num < 0 || static_cast<size_t>(Row.Num) >= FEmails->size())
        return {};
    const TEmail& email = (*FEmails)[static_cast<size_t>(Row.Num)];
    switch (Column) {
    case Date:
        return Decode(email.Date);
    case From:
        return Decode(email.From);
    case To:
        return Decode(email.To);
    case Subject:
        return Decode(email.Subject);
    default:
        return {};
    }
}

bool TFoundEmailsModel::setData(const QModelIndex& Index, const QVariant& Value, int Role)
{
    if (Role != Qt::CheckStateRole || !Index.isValid() || Index.column() != ItemNum || Index.row() >= rowCount())
        return false;
    FRows[static_cast<size_t>(Index.row())].Checked = Value.value<Qt::CheckState>() == Qt::Checked;
    emit dataChanged(Index, Index, {Qt::CheckStateRole});
    return true;
}

Qt::ItemFlags TFoundEmailsModel::flags(const QModelIndex& Index) const
{
    if (!Index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
    if (Index.column() == ItemNum)
        flags |= Qt::ItemIsUserCheckable;
    return flags;
}

QVariant TFoundEmailsModel::headerData(int Section, Qt::Orientation Orientation, int Role) const
{
    static const char* const kCaptions[ColumnCount] = {"Item Num", "Date", "From", "To", "Subject"};
    if (Orientation != Qt::Horizontal || Role != Qt::DisplayRole || Section < 0 || Section >= ColumnCount)
        return {};
    return QString::fromLatin1(kCaptions[Section]);
}

} // namespace quillmend
