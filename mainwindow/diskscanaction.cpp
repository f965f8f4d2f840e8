#include "mainwindow/diskscanaction.h"

#include "mailbox/batchresult.h"
#include "mainwindow/localtext.h"
#include "mainwindow/messagelist.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QStringList>
#include <algorithm>
#include <memory>

namespace quillmend {

namespace {

// Shows each batch of a carve in the list: the new messages as new rows, the ones whose copy
// changed shown anew. The list reads the scan's own rows, not a copy of them: they stay where
// they are from one batch to the next (those past the bound in memory in the scan's temporary
// file), and the window paints only between batches (the scan runs on the window's thread and
// lets it paint while it tells its progress). Once the scan has ended, Keep puts the list over
// the rows its result keeps; until then nothing may paint.
class TLiveRows : public ICarveListener {
public:
    TLiveRows(TMessageList& List, std::function<void()> Shown)
        : FList(List)
        , FShown(std::move(Shown))
    {
        FList.Show(std::make_shared<const TEmailArray>(), std::make_shared<const TFoundEmailsModel::TCarveArray>());
    }
    TLiveRows(const TLiveRows&) = delete;
    TLiveRows& operator=(const TLiveRows&) = delete;
    // A scan that failed leaves the list over no rows of its own: the scan's rows are gone.
    ~TLiveRows() override
    {
        if (FScanRows)
            FList.Model()->Reset(
                std::make_shared<const TEmailArray>(), {}, std::make_shared<const TFoundEmailsModel::TCarveArray>());
    }
    void Found(const TCarveResults& Results, const TCarveBatch& Batch) override
    {
        if (FScanRows != &Results.Emails) {
            // The first batch: no row is listed yet. The pointers own nothing.
            FScanRows = &Results.Emails;
            FList.Show(std::shared_ptr<const TEmailArray>(std::shared_ptr<const void>(), &Results.Emails),
                std::shared_ptr<const TFoundEmailsModel::TCarveArray>(std::shared_ptr<const void>(), &Results.Info),
                std::shared_ptr<const TCarveResults>(std::shared_ptr<const void>(), &Results));
            FListed = 0;
        }
        FList.Model()->MessagesChanged(Batch.Changed);
        for (; FListed < Results.Rows(); ++FListed)
            FList.Add(FListed);
        FList.ShowPending();
        if (FShown)
            FShown();
    }
    // The scan has ended: the list's rows, checks and order as they are, over Listed's arrays.
    void Keep(const TListedSource& Listed)
    {
        if (!FScanRows)
            return;
        TFoundEmailsModel::TListing listing = FList.Model()->Listing();
        listing.Emails = Listed.Emails;
        listing.Carve = Listed.Carve;
        listing.Scan = Listed.Scan;
        FList.Model()->Restore(std::move(listing));
        FScanRows = nullptr;
    }

private:
    TMessageList& FList;
    std::function<void()> FShown;
    const TEmailArray* FScanRows = nullptr; // the scan's rows the list reads, until Keep
    size_t FListed = 0; // rows listed so far
};

} // namespace

TDiskScanAction::TDiskScanAction(IDialogs& Dialogs, QWidget* Window)
    : FDialogs(Dialogs)
    , FWindow(Window)
{
}

std::string TDiskScanAction::Ask() const
{
    if (const std::vector<TBlockDevice> devices = ListBlockDevices(FSystemRoot); !devices.empty()) {
        QStringList items;
        for (const TBlockDevice& device : devices)
            items << DeviceText(device);
        items << QCoreApplication::translate("quillmend::TDiskScanAction", "A disk image file...");
        const int chosen = FDialogs.ChooseItem(FWindow,
            QCoreApplication::translate("quillmend::TDiskScanAction", "Scan Disk Or Image"),
            QCoreApplication::translate("quillmend::TDiskScanAction", "Disk or partition to look for mail on:"), items);
        if (chosen < 0)
            return {};
        if (static_cast<size_t>(chosen) < devices.size())
            return devices[static_cast<size_t>(chosen)].Path;
    }
    // Devices are offered only here: the normal open refuses them.
    const TOpenFileDialog dialog { QCoreApplication::translate("quillmend::TDiskScanAction", "Scan Disk Or Image"),
        QCoreApplication::translate(
            "quillmend::TDiskScanAction", "Disk Image Or Device (*)", "a file type; keep \"(*)\" as it stands"),
        QDir::homePath(), true };
    return QFile::encodeName(FDialogs.GetOpenFileName(FWindow, dialog)).toStdString();
}

QString TDiskScanAction::DeviceText(const TBlockDevice& Device)
{
    // Sizes as the disk makers count them (1 GB = 10^9 bytes), as printed on the disk.
    const QString size = QLocale().formattedDataSize(Device.Size, 1, QLocale::DataSizeSIFormat);
    const QString name = LocalText(Device.Name);
    const QString model = QString::fromUtf8(Device.Model);
    // A partition stands indented under its disk.
    if (!Device.Parent.empty())
        return QStringLiteral("    ")
            + (Device.Label.empty()
                    ? QCoreApplication::translate("quillmend::TDiskScanAction", "%1: %2 partition", "%2: its size")
                          .arg(name, size)
                    : QCoreApplication::translate(
                        "quillmend::TDiskScanAction", "%1: %2 partition \"%3\"", "%2: its size; %3: its label")
                          .arg(name, size, QString::fromUtf8(Device.Label)));
    if (Device.Removable)
        return model.isEmpty()
            ? QCoreApplication::translate("quillmend::TDiskScanAction", "%1: %2 removable disk", "%2: its size")
                  .arg(name, size)
            : QCoreApplication::translate(
                "quillmend::TDiskScanAction", "%1: %2 removable disk, %3", "%2: its size; %3: its model")
                  .arg(name, size, model);
    return model.isEmpty()
        ? QCoreApplication::translate("quillmend::TDiskScanAction", "%1: %2 disk", "%2: its size").arg(name, size)
        : QCoreApplication::translate("quillmend::TDiskScanAction", "%1: %2 disk, %3", "%2: its size; %3: its model")
              .arg(name, size, model);
}

TDiskScanResult TDiskScanAction::Run(const std::string& Source, const std::vector<std::string>& MailFiles,
    TMessageList& List, const std::function<void()>& Shown) const
{
    // The time left shows in the window's label (TCarver::TimeLeftLabel).
    const std::unique_ptr<IProgress> progress
        = FDialogs.NewProgress(QCoreApplication::translate("quillmend::TDiskScanAction", "Scanning Disk Or Image"),
            QCoreApplication::translate("quillmend::TDiskScanAction", "Looking for mail ......"), true);
    TLiveRows rows(List, Shown);
    TDiskScanResult scanned
        = ScanDiskOrImage(Source, MailFiles, TMailFileErrors::Note, progress.get(), &rows, FRowsInMemory);
    rows.Keep(scanned.Listed);
    return scanned;
}

QString TDiskScanAction::Note(const TDiskScanResult& Scan, const std::string& Source, double Seconds)
{
    const QString note = ScanNote(Scan, Source, Seconds);
    if (Scan.TemporaryFolderRefused.empty())
        return note;
    return note + QStringLiteral(" | ")
        + QCoreApplication::translate(
            "quillmend::TDiskScanAction", "%1 The scan kept what it found in memory instead: no message is left out.")
              .arg(LocalText(Scan.TemporaryFolderRefused));
}

QString TDiskScanAction::ScanNote(const TDiskScanResult& Scan, const std::string& Source, double Seconds)
{
    const int found = static_cast<int>(Scan.Listed.Count());
    const QString source = LocalText(Source);
    const QString onDisk = QLocale().toString(static_cast<qulonglong>(Scan.OnlyOnDisk));
    const QString damaged = QLocale().toString(static_cast<qulonglong>(Scan.DamagedEnd));
    const QString seconds = QLocale().toString(Seconds, 'f', 2);
    const QString unreadable = QLocale().toString(static_cast<qulonglong>(Scan.Unreadable.size()));
    if (Scan.Unreadable.empty())
        return Scan.Cancelled
            ? QCoreApplication::translate("quillmend::TDiskScanAction",
                "Scan cancelled of \"%1\": %Ln messages found, %2 only on disk, %3 end at a damaged block (%4 s)",
                nullptr, found)
                  .arg(source, onDisk, damaged, seconds)
            : QCoreApplication::translate("quillmend::TDiskScanAction",
                "Scanned \"%1\": %Ln messages found, %2 only on disk, %3 end at a damaged block (%4 s)", nullptr, found)
                  .arg(source, onDisk, damaged, seconds);
    return Scan.Cancelled
        ? QCoreApplication::translate("quillmend::TDiskScanAction",
            "Scan cancelled of \"%1\": %Ln messages found, %2 only on disk, %3 end at a damaged block, %4 "
            "unreadable blocks skipped (%5 s)",
            nullptr, found)
              .arg(source, onDisk, damaged, unreadable, seconds)
        : QCoreApplication::translate("quillmend::TDiskScanAction",
            "Scanned \"%1\": %Ln messages found, %2 only on disk, %3 end at a damaged block, %4 unreadable "
            "blocks skipped (%5 s)",
            nullptr, found)
              .arg(source, onDisk, damaged, unreadable, seconds);
}

QString TDiskScanAction::MailFilesNotReadText(const std::vector<std::string>& Errors)
{
    const int notRead = static_cast<int>(Errors.size());
    return QCoreApplication::translate("quillmend::TDiskScanAction",
        "%Ln of the listed mail files could not be read, so the messages they hold are not known: a message "
        "found on the disk that is also in one of them is shown as \"only on disk\".\n%1",
        "%1: one line for each mail file not read", notRead)
        .arg(LocalText(NamedInBox(Errors)));
}

QString TDiskScanAction::InfoText(const TListedSource& Listed, int Num)
{
    if (!Listed.Carved() || Num < 0 || static_cast<size_t>(Num) >= Listed.Count())
        return {};
    const TCarveInfo info = Listed.InfoAt(static_cast<size_t>(Num));
    const int copies = static_cast<int>(info.Copies);
    QStringList parts;
    parts << QCoreApplication::translate("quillmend::TDiskScanAction", "Found at byte %1")
                 .arg(Listed.EmailAt(static_cast<size_t>(Num)).MessageStart);
    parts << (info.Copies == 1
            ? QCoreApplication::translate("quillmend::TDiskScanAction", "1 copy")
            : QCoreApplication::translate("quillmend::TDiskScanAction", "%Ln copies", nullptr, copies));
    if (info.DamagedEnd)
        parts << QCoreApplication::translate("quillmend::TDiskScanAction", "ends at a damaged block");
    if (info.Version)
        parts << QCoreApplication::translate("quillmend::TDiskScanAction", "other versions found");
    if (info.ValuesCut)
        parts << QCoreApplication::translate("quillmend::TDiskScanAction", "header values cut at %1 bytes")
                     .arg(TCarver::MaxCarvedValue);
    parts << (info.InMailFile ? QCoreApplication::translate("quillmend::TDiskScanAction", "also in a mail file")
                              : QCoreApplication::translate("quillmend::TDiskScanAction", "only on disk"));
    return parts.join(QStringLiteral(", "));
}

} // namespace quillmend
