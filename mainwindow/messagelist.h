#pragma once

#include "jobs/listedsource.h"
#include "mailbox/messageindex.h"
#include "mainwindow/foundemailsmodel.h"
#include "mainwindow/searchedrows.h"
#include "mainwindow/sortstate.h"

#include <QDate>
#include <QObject>
#include <QString>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class QIcon;
class QTableView;

namespace quillmend {

// The list of messages: the view, its model (TFoundEmailsModel) and its sort. Rows are added as
// a job finds them and shown in batches; a click on a column's header sorts by it, and a list
// listed anew can keep that order. Space checks or clears the current row. The view shows the
// rows the instant search lets through (TSearchedRows); sort and check boxes stay with every
// listed row, shown or hidden.
class TMessageList : public QObject {
    Q_OBJECT
public:
    // Sets up View's columns over a new model, a child of View.
    TMessageList(QTableView* View, const QIcon& RowIcon, const QIcon& DeletedIcon);

    TFoundEmailsModel* Model() const { return FModel; }
    // The rows shown: those of Model() the instant search lets through.
    const TSearchedRows* Shown() const { return FShown; }
    const TSortState& SortState() const { return FSortState; }

    // Lists no rows, over the messages of Emails from now on (of no mail file known).
    void Show(std::shared_ptr<const TEmailArray> Emails);
    // Lists no rows, over the messages of Listed from now on, each of its own mail file (Listed's
    // one source, or its part's): checks come back for the messages of each.
    void Show(const TListedSource& Listed);
    // Queues a row for message Num; ShowPending shows the queued rows, the newest in sight.
    void Add(size_t Num);
    void ShowPending();

    // A click on Column's header: sorts by it (again, the other way).
    void SortByColumn(int Column);
    // After the rows were listed anew: sorted as before when KeepSort and the list was sorted,
    // else in the order listed.
    void SortAgain(bool KeepSort);

    // Shows the listed rows Query lets through. The current row stays while it is shown; one
    // hidden by the search becomes current again when a later search shows it.
    void Search(const TSearchQuery& Query);
    // The first and the last day (local time) a listed message is dated, of those whose Date
    // can be read; nothing when none can.
    std::optional<std::pair<QDate, QDate>> ListedDays() const;
    // Checks every shown row (every listed row while nothing is searched).
    void CheckShown();

    // The message numbers of the checked rows (shown or hidden by the search: checks belong to
    // messages), and of every shown row, in the order the user sees them.
    std::vector<size_t> CheckedNums() const;
    std::vector<size_t> ListedNums() const;
    // The message numbers of the selected rows, top to bottom.
    std::vector<size_t> SelectedNums() const;
    // The selected rows as text: a line per row, its shown cells separated by tabs.
    QString SelectedRowsText() const;
    // Checks or unchecks the selected rows (the current row when it is not selected).
    void SetCheckedRows(bool Checked);
    // The current row's message number, or -1.
    int CurrentNum() const;

    // The rows as they are and the current row, to put back after a job that failed.
    struct TSnapshot {
        TFoundEmailsModel::TListing Listing;
        int CurrentRow = -1;
    };
    TSnapshot Snapshot() const;
    void Restore(TSnapshot Snapshot);

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void SetUpColumns();
    // After a search: the current row in view, or the message of the last one current again
    // once it is shown.
    void FollowCurrent();
    // The current row in view; the first row becomes current when none is.
    void ShowCurrentRow();
    void ToggleCurrentCheck();
    void ShowSortIndicator();
    std::vector<size_t> Nums(bool CheckedOnly) const;

    QTableView* FView;
    TFoundEmailsModel* FModel;
    TSearchedRows* FShown; // what the view shows of FModel
    int FFollowNum = -1; // the message of the last current row, to come back to when shown again
    TSortState FSortState;
    bool FSorted = false; // the list is in the order of FSortState
    bool FSeveralShown = false; // the list is of several mail files, with "Folder" shown
};

} // namespace quillmend
