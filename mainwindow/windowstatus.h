#pragma once

#include <QString>
#include <cstddef>

class QLabel;
class QStatusBar;

namespace quillmend {

class TElidedLabel;

// The main window's status bar: a warning while Thunderbird runs, a mark when the list is out of
// date, a note on the last load or
// search, what a disk scan knows of the current row, and the counts at the right.
class TWindowStatus {
public:
    explicit TWindowStatus(QStatusBar* Bar);

    // InFile: the messages of the listed source, of Files mail files ("in 3 files" when several).
    void ShowCounts(int Listed, size_t InFile, int Checked, size_t Deleted, size_t Files = 1);
    void ShowNote(const QString& Text);
    // Hidden when empty.
    void ShowCarveInfo(const QString& Text);
    void ShowWarning(const QString& Text);
    // That the list is out of date (its file changed or is gone); hidden when empty.
    void ShowStale(const QString& Text);
    // The stale mark, the note, then the counts.
    QString Text() const;

private:
    static void ShowOrHide(TElidedLabel* Label, const QString& Text);

    // Long texts end in "…" (whole in the tooltip): the status bar never widens the window.
    TElidedLabel* FWarning;
    TElidedLabel* FStale;
    TElidedLabel* FNote;
    TElidedLabel* FCarveInfo;
    QLabel* FCounts;
};

} // namespace quillmend
