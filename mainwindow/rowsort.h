#pragma once

#include <vector>

namespace quillmend {

class TFoundEmailsModel;

// The order of the message list's rows sorted by Column (a TFoundEmailsModel::TColumn), as
// TFoundEmailsModel::Reorder takes it: Order[i] is the row that goes to position i. The rows are
// read through the model's roles: "Item Num" by message number, "Status" by the deleted mark,
// "Date" by the moment it names (dates that cannot be read after the others either way), the
// other columns by their shown text in the user's locale, letter case ignored. Rows that compare
// equal keep their order. A long list's rows are read on several threads at once, through the
// roles that TFoundEmailsModel lets several threads read.
std::vector<int> SortedRowOrder(const TFoundEmailsModel& Rows, int Column, bool Ascending);

} // namespace quillmend
