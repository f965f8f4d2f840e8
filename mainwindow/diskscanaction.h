#pragma once

#include "discovery/blockdevices.h"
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

    // What to scan: the disks and partitions by name, size, model and label, and a disk image
    // file (the open-file dialog, which takes a device file too), or the open-file dialog alone
    // when no disk can be listed. The path chosen as bytes, or empty.
    std::string Ask() const;
    // Where the disks are looked up (sys/block and dev/disk/by-label below it): "/", or a tree
    // of a test's.
    void SetSystemRoot(std::string Root) { FSystemRoot = std::move(Root); }
    // How the picker names a disk or a partition: "sda: 500.1 GB disk, Samsung SSD 860".
    static QString DeviceText(const TBlockDevice& Device);
    // How many of the rows found are held in memory (kScanRowsInMemory unless a test lowers it);
    // the rest are read back from the scan's temporary file as the list shows them.
    void SetRowsInMemory(size_t Rows) { FRowsInMemory = Rows; }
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
    // What the window says when mail files of the tree could not be indexed to mark the
    // messages they hold (their errors' texts, the first few named).
    static QString MailFilesNotReadText(const std::vector<std::string>& Errors);
    static QString InfoText(const TListedSource& Listed, int Num);

private:
    // Note's text on what was found.
    static QString ScanNote(const TDiskScanResult& Scan, const std::string& Source, double Seconds);
    IDialogs& FDialogs;
    QWidget* FWindow;
    std::string FSystemRoot = "/";
    size_t FRowsInMemory = kScanRowsInMemory;
};

} // namespace quillmend
