#pragma once

#include <vector>

class QAbstractItemModel;

namespace quillmend {

// The order of the message list's rows sorted by Column (a TFoundEmailsModel::TColumn), as
// TFoundEmailsModel::Reorder takes it: Order[i] is the row that goes to position i. The rows are
// read through the model's roles: "Item Num" by message number, "Status" by the deleted mark,
// "Date" by the moment it names (dates that cannot be read after the others either way), the
// other columns by their shown text in the user's locale, letter case ignored. Rows that compare
// equal keep their order.
std::vector<int> SortedRowOrder(const QAbstractItemModel& Rows, int Column, bool Ascending);

} // namespace quillmend
