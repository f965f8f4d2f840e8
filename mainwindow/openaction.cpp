#include "mainwindow/openaction.h"

#include <QCoreApplication>
#include <QFile>
#include <QMimeData>
#include <QUrl>
#include <filesystem>

namespace quillmend {

TOpenAction::TOpenAction(IDialogs& Dialogs, QWidget* Window)
    : FDialogs(Dialogs)
    , FWindow(Window)
{
}

std::string TOpenAction::Ask() const
{
    const TOpenFileDialog dialog { QCoreApplication::translate("quillmend::TOpenAction", "Open MSF File"),
        QCoreApplication::translate(
            "quillmend::TOpenAction", "Thunderbird Mail File (*)", "a file type; keep \"(*)\" as it stands"),
        QStringLiteral("/") };
    return QFile::encodeName(FDialogs.GetOpenFileName(FWindow, dialog)).toStdString();
}

std::string TOpenAction::MailFile(const std::string& Chosen)
{
    return MailFileFor(std::filesystem::path(Chosen).lexically_normal().string());
}

std::string TOpenAction::DroppedFile(const QMimeData* Data)
{
    if (!Data || !Data->hasUrls())
        return {};
    for (const QUrl& url : Data->urls())
        if (url.isLocalFile())
            return QFile::encodeName(url.toLocalFile()).toStdString();
    return {};
}

TIndexResult TOpenAction::Index(const TReadOnlyFile& File) const
{
    const std::unique_ptr<IProgress> progress = FDialogs.NewProgress(QString(), QString(), true);
    return IndexMailFile(File, progress.get());
}

} // namespace quillmend
