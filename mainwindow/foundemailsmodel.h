#pragma once

#include "mailbox/Globals.h"

#include <QAbstractTableModel>
#include <QIcon>
#include <memory>
#include <string_view>
#include <vector>

namespace quillmend {

// The rows of the message list over one mail file's message index, which the model shares with
// the window. A mail file may hold a hundred thousand messages, so a row is only its message
// number and its check box; the texts are decoded from the index when a row is painted. Rows
// are appended in batches (Append, then Flush), because telling the view about each row on its
// own costs a layout pass per row.
//
// What a row shows and which message it stands for are read through roles, as any view or proxy
// model reads them: the shown texts (Qt::DisplayRole), the check box of the "Item Num" column
// (Qt::CheckStateRole) and the message number (MessageNumberRole, in every column).
class TFoundEmailsModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum TColumn { ItemNum, Date, From, To, Subject, ColumnCount };
    enum TRole {
        // The row's position in the message index, as an int: what preview and export read.
        MessageNumberRole = Qt::UserRole,
    };

    explicit TFoundEmailsModel(const QIcon& RowIcon, QObject* Parent = nullptr);

    // Lists no rows, over the messages of Emails from now on.
    void Reset(std::shared_ptr<const TEmailArray> Emails);
    // Queues a row for message Num; it shows after the next Flush().
    void Append(int Num);
    // Shows the queued rows; false when there were none.
    bool Flush();

    // Header values and bodies are raw bytes; the list and the preview show them decoded alike.
    static QString Decode(std::string_view Bytes);
    // Puts the shown rows in a new order in one go: Order[i] is the current position of the row
    // that goes to position i. Selection and current row stay with their messages.
    void Reorder(const std::vector<int>& Order);
    // Sets or clears every shown row's check box, telling the view once for the whole column.
    void SetAllChecked(bool Checked);

    int rowCount(const QModelIndex& Parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& Parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& Index, int Role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& Index, const QVariant& Value, int Role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& Index) const override;
    QVariant headerData(int Section, Qt::Orientation Orientation, int Role = Qt::DisplayRole) const override;

private:
    struct TRow {
        int Num = 0; // position of the message in the index
        bool Checked = false;
    };

    QVariant DisplayText(const TRow& Row, int Column) const;

    std::shared_ptr<const TEmailArray> FEmails;
    QIcon FRowIcon;
    std::vector<TRow> FRows;
    std::vector<TRow> FPending;
};

} // namespace quillmend
