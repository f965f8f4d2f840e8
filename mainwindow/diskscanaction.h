#pragma once

#include "jobs/diskscanjob.h"
#include "mainwindow/dialogs.h"

#include <QString>
#include <functional>
#include <string>
#include <vector>

class QWidget;

namespace quillmend {

class TMessageList;

// "Scan Disk Or Image...": carves a disk image or a block device for mail (ScanDiskOrImage),
// the list filling as the messages are found, with the time left in a progress window that can
// cancel. Messages also held by a mail file in the tree are marked, so the ones only on the
// disk stand out.
class TDiskScanAction {
public:
    TDiskScanAction(IDialogs& Dialogs, QWidget* Window);

    // The open-file dialog, devices offered: the path chosen as bytes, or empty.
    std::string Ask() const;
    // Carves Source, showing the messages found so far in List (over an index of their own) and
    // calling Shown after each batch. A mail file of MailFiles that cannot be read marks
    // nothing. Throws EFOpenError when Source cannot be read, or the error the carve met;
    // List then holds what it showed of the scan, for the caller to put back.
    TDiskScanResult Run(const std::string& Source, const std::vector<std::string>& MailFiles, TMessageList& List,
        const std::function<void()>& Shown) const;

    // The status bar's note on a scan that took Seconds.
    static QString Note(const TDiskScanResult& Scan, const std::string& Source, double Seconds);
    // What the carving found about message Num of Listed (offset, copies, damage...); empty for
    // a mail file's message.
    static QString InfoText(const TListedSource& Listed, int Num);

private:
    IDialogs& FDialogs;
    QWidget* FWindow;
};

} // namespace quillmend
