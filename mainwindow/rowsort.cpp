#include "mainwindow/rowsort.h"

#include "mainwindow/foundemailsmodel.h"

#include <QCollator>
#include <algorithm>
#include <cstdint>
#include <optional>

namespace quillmend {

namespace {

// What CompareRows looks at of a row: a number (the message number, the date's moment, the
// deleted mark) when it has one, else the collation key of the row's shown text, made once per
// sort.
struct TSortRow {
    std::optional<int64_t> Key;
    const QCollatorSortKey* Text;
    int Row; // the row's position before the sort
};

int CompareRows(const TSortRow& Row1, const TSortRow& Row2, bool Ascending)
{
    // Rows without a number (dates that cannot be read) come after the others in both
    // directions.
    if (Row1.Key.has_value() != Row2.Key.has_value())
        return Row1.Key ? -1 : 1;
    int result = 0;
    if (Row1.Key)
        result = (*Row1.Key > *Row2.Key) - (*Row1.Key < *Row2.Key);
    else if (Row1.Text && Row2.Text)
        result = Row1.Text->compare(*Row2.Text);
    return Ascending ? result : -result;
}

std::vector<std::optional<int64_t>> NumberSortKeys(const QAbstractItemModel& Rows, int Column)
{
    const int count = Rows.rowCount();
    std::vector<std::optional<int64_t>> keys(static_cast<size_t>(count));
    for (int row = 0; row < count; ++row) {
        const QModelIndex index = Rows.index(row, Column);
        std::optional<int64_t>& key = keys[static_cast<size_t>(row)];
        switch (Column) {
        case TFoundEmailsModel::ItemNum:
            key = index.data(TFoundEmailsModel::MessageNumberRole).toInt();
            break;
        case TFoundEmailsModel::Status:
            key = index.data(TFoundEmailsModel::DeletedRole).toBool() ? 1 : 0;
            break;
        case TFoundEmailsModel::Date:
            // The moment the date names, its time zone applied.
            if (const QVariant seconds = index.data(TFoundEmailsModel::DateSecondsRole); seconds.isValid())
                key = seconds.toLongLong();
            break;
        default:
            // The carving's columns: offsets and counts, compared as numbers.
            if (const QVariant number = index.data(TFoundEmailsModel::SortNumberRole); number.isValid())
                key = number.toLongLong();
            break;
        }
    }
    return keys;
}

std::vector<std::optional<QCollatorSortKey>> TextSortKeys(
    const QAbstractItemModel& Rows, int Column, const std::vector<std::optional<int64_t>>& Numbers)
{
    QCollator collator; // the user's locale
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    // In the C locale the collator's keys are the text's bare UTF-8 bytes, letter case and all,
    // so the case is folded first.
    const bool foldCase = collator.locale().language() == QLocale::C;
    std::vector<std::optional<QCollatorSortKey>> keys(Numbers.size());
    for (size_t row = 0; row < Numbers.size(); ++row) {
        if (Numbers[row])
            continue;
        const QString text = Rows.index(static_cast<int>(row), Column).data(TFoundEmailsModel::SortTextRole).toString();
        keys[row].emplace(collator.sortKey(foldCase ? text.toCaseFolded() : text));
    }
    return keys;
}

} // namespace

std::vector<int> SortedRowOrder(const QAbstractItemModel& Rows, int Column, bool Ascending)
{
    // Comparing numbers or collation keys is cheap; making them is the costly part, so each row's
    // key is made once per sort rather than once per comparison.
    const std::vector<std::optional<int64_t>> numbers = NumberSortKeys(Rows, Column);
    const std::vector<std::optional<QCollatorSortKey>> texts = TextSortKeys(Rows, Column, numbers);
    std::vector<TSortRow> sorted;
    sorted.reserve(numbers.size());
    for (size_t row = 0; row < numbers.size(); ++row)
        sorted.push_back({ numbers[row], texts[row] ? &*texts[row] : nullptr, static_cast<int>(row) });
    std::stable_sort(sorted.begin(), sorted.end(),
        [Ascending](const TSortRow& a, const TSortRow& b) { return CompareRows(a, b, Ascending) < 0; });
    std::vector<int> order;
    order.reserve(sorted.size());
    for (const TSortRow& row : sorted)
        order.push_back(row.Row);
    return order;
}

} // namespace quillmend
