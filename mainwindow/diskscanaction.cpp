#include "mainwindow/diskscanaction.h"

#include "mailbox/batchresult.h"
#include "mainwindow/localtext.h"
#include "mainwindow/messagelist.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QStringList>
#include <algorithm>
#include <memory>

namespace quillmend {

namespace {

// Shows each batch of a carve in the list: the new messages as new rows, the ones whose copy
// changed shown anew. The list's index is the scan's own copy, grown batch by batch.
class TLiveRows : public ICarveListener {
public:
    TLiveRows(TMessageList& List, std::function<void()> Shown)
        : FList(List)
        , FShown(std::move(Shown))
        , FEmails(std::make_shared<TEmailArray>())
        , FCarve(std::make_shared<TFoundEmailsModel::TCarveArray>())
    {
        FList.Show(FEmails, FCarve);
    }
    void Found(const TCarveResults& Results, const TCarveBatch& Batch) override
    {
        for (const size_t changed : Batch.Changed) {
            if (changed < FEmails->size())
                (*FEmails)[changed] = Results.Emails[changed];
            if (changed < FCarve->size() && changed < Results.Info.size())
                (*FCarve)[changed] = Results.Info[changed];
        }
        FList.Model()->MessagesChanged(Batch.Changed);
        for (size_t num = FEmails->size(); num < Results.Emails.size(); ++num) {
            FEmails->push_back(Results.Emails[num]);
            FCarve->push_back(num < Results.Info.size() ? Results.Info[num] : TCarveInfo {});
            FList.Add(num);
        }
        FList.ShowPending();
        if (FShown)
            FShown();
    }

private:
    TMessageList& FList;
    std::function<void()> FShown;
    std::shared_ptr<TEmailArray> FEmails;
    std::shared_ptr<TFoundEmailsModel::TCarveArray> FCarve; // FCarve[i] belongs to FEmails[i]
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
        items << QStringLiteral("A disk image file...");
        const int chosen = FDialogs.ChooseItem(FWindow, QStringLiteral("Scan Disk Or Image"),
            QStringLiteral("Disk or partition to look for mail on:"), items);
        if (chosen < 0)
            return {};
        if (static_cast<size_t>(chosen) < devices.size())
            return devices[static_cast<size_t>(chosen)].Path;
    }
    // Devices are offered only here: the normal open refuses them.
    const TOpenFileDialog dialog { QStringLiteral("Scan Disk Or Image"), QStringLiteral("Disk Image Or Device (*)"),
        QDir::homePath(), true };
    return QFile::encodeName(FDialogs.GetOpenFileName(FWindow, dialog)).toStdString();
}

QString TDiskScanAction::DeviceText(const TBlockDevice& Device)
{
    // Sizes as the disk makers count them (1 GB = 10^9 bytes), as printed on the disk.
    const QString size = QLocale().formattedDataSize(Device.Size, 1, QLocale::DataSizeSIFormat);
    const QString name = LocalText(Device.Name);
    if (!Device.Parent.empty())
        return QStringLiteral("    %1: %2 partition%3")
            .arg(name, size,
                Device.Label.empty() ? QString() : QStringLiteral(" \"%1\"").arg(QString::fromUtf8(Device.Label)));
    return QStringLiteral("%1: %2 %3%4")
        .arg(name, size, Device.Removable ? QStringLiteral("removable disk") : QStringLiteral("disk"),
            Device.Model.empty() ? QString() : QStringLiteral(", %1").arg(QString::fromUtf8(Device.Model)));
}

TDiskScanResult TDiskScanAction::Run(const std::string& Source, const std::vector<std::string>& MailFiles,
    TMessageList& List, const std::function<void()>& Shown) const
{
    // The time left shows in the window's label (TCarver::TimeLeftLabel).
    const std::unique_ptr<IProgress> progress = FDialogs.NewProgress(
        QStringLiteral("Scanning Disk Or Image"), QStringLiteral("Looking for mail ......"), true);
    TLiveRows rows(List, Shown);
    return ScanDiskOrImage(Source, MailFiles, TMailFileErrors::Note, progress.get(), &rows);
}

QString TDiskScanAction::Note(const TDiskScanResult& Scan, const std::string& Source, double Seconds)
{
    const std::vector<TCarveInfo>& info = *Scan.Listed.Carve;
    const auto count = [&](bool TCarveInfo::*Mark, bool On) {
        return std::count_if(info.begin(), info.end(), [&](const TCarveInfo& Info) { return Info.*Mark == On; });
    };
    QString note
        = QStringLiteral("%1 \"%2\": %3 messages found, %4 only on disk, %5 end at a damaged block")
              .arg(Scan.Cancelled ? QStringLiteral("Scan cancelled of") : QStringLiteral("Scanned"), LocalText(Source))
              .arg(Scan.Listed.Emails->size())
              .arg(count(&TCarveInfo::InMailFile, false))
              .arg(count(&TCarveInfo::DamagedEnd, true));
    if (!Scan.Unreadable.empty())
        note += QStringLiteral(", %1 unreadable blocks skipped").arg(Scan.Unreadable.size());
    return note + QStringLiteral(" (%1 s)").arg(QLocale().toString(Seconds, 'f', 2));
}

QString TDiskScanAction::MailFilesNotReadText(const std::vector<std::string>& Errors)
{
    return QStringLiteral("%1 of the listed mail files could not be read, so the messages they hold are not known: a "
                          "message found on the disk that is also in one of them is shown as \"only on disk\".\n")
               .arg(Errors.size())
        + LocalText(NamedInBox(Errors));
}

QString TDiskScanAction::InfoText(const TListedSource& Listed, int Num)
{
    if (!Listed.Carved() || Num < 0 || static_cast<size_t>(Num) >= Listed.Carve->size())
        return {};
    const TCarveInfo& info = (*Listed.Carve)[static_cast<size_t>(Num)];
    QStringList parts;
    parts << QStringLiteral("Found at byte %1").arg((*Listed.Emails)[static_cast<size_t>(Num)].MessageStart);
    parts << (info.Copies == 1 ? QStringLiteral("1 copy") : QStringLiteral("%1 copies").arg(info.Copies));
    if (info.DamagedEnd)
        parts << QStringLiteral("ends at a damaged block");
    if (info.Version)
        parts << QStringLiteral("other versions found");
    if (info.ValuesCut)
        parts << QStringLiteral("header values cut at %1 bytes").arg(TCarver::MaxCarvedValue);
    parts << (info.InMailFile ? QStringLiteral("also in a mail file") : QStringLiteral("only on disk"));
    return parts.join(QStringLiteral(", "));
}

} // namespace quillmend
