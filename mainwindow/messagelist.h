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
#include <set>
#include <string>
#include <utility>
#include <vector>

class QIcon;
class QPoint;
class QTableView;
class QWidget;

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

    // Lists no rows, over the messages of Emails from now on (of no mail file known); Carve (null:
    // a mail file's) is what the carving found of them, shown in the carving's columns; Scan, when
    // given, holds them and the scan's rows past them.
    void Show(std::shared_ptr<const TEmailArray> Emails,
        std::shared_ptr<const TFoundEmailsModel::TCarveArray> Carve = nullptr,
        std::shared_ptr<const TCarveResults> Scan = nullptr);
    // Lists no rows, over the messages of Listed from now on, each of its own mail file (Listed's
    // one source, or its part's): checks come back for the messages of each.
    void Show(const TListedSource& Listed);
    // The carving's columns show for a carved source's rows, unless the user hid them from the
    // header's menu; a mail file's list never shows them (nothing to show).
    void ShowCarveColumns();
    // From and To at the widths the user gave them (or the first ones), not as a small window
    // narrowed them: what the window remembers for the next start.
    void ShowWantedWidths();
    // The header's state was read back (the last run's widths, order, hidden columns): its From
    // and To widths are the ones wanted, and the carving's columns show as the rows need.
    void HeaderRestored();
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
    // The rows put in the order of the sort state, then the heap the keys took given back.
    void Sort();
    // After a search: the current row in view, or the message of the last one current again
    // once it is shown.
    void FollowCurrent();
    // The current row in view; the first row becomes current when none is.
    void ShowCurrentRow();
    void ToggleCurrentCheck();
    void ShowSortIndicator();
    std::vector<size_t> Nums(bool CheckedOnly) const;
    void ShowHeaderMenu(const QPoint& At);
    // Narrows From, To and Folder when the list is too narrow to show Subject, widens them back after.
    void FitTextColumns();
    // Takes the fitted columns' widths as they are now for the ones the user wants.
    void KeepWantedWidths();

    QTableView* FView;
    QWidget* FViewport = nullptr; // the view's, whose resizes fit the columns
    TFoundEmailsModel* FModel;
    TSearchedRows* FShown; // what the view shows of FModel
    int FFollowNum = -1; // the message of the last current row, to come back to when shown again
    TSortState FSortState;
    bool FSorted = false; // the list is in the order of FSortState
    bool FSeveralShown = false; // the list is of several mail files, with "Folder" shown
    std::set<int> FHiddenCarveColumns; // the carving's columns the user hid from the header's menu
    int FWantedWidths[3] = {}; // From's, To's and Folder's widths as the user set them (or the first ones)
    bool FFitting = false; // FitTextColumns is changing them
};

} // namespace quillmend
