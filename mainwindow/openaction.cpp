#include "mainwindow/openaction.h"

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
    const TOpenFileDialog dialog { QStringLiteral("Open MSF File"), QStringLiteral("Thunderbird Mail File (*)"),
        QStringLiteral("/") };
    return QFile::encodeName(FDialogs.GetOpenFileName(FWindow, dialog)).toStdString();
}

std::string TOpenAction::MailFile(const std::string& Chosen)
{
    std::string path = std::filesystem::path(Chosen).lexically_normal().string();
    // A folder chosen or dropped may end in '/': its node and name are those of the folder.
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    return MailFileFor(path);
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
