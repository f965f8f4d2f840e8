// The main window's ways to get mail back beyond the list of one mail file: opening a file
// handed over by the desktop (command line, drop).

#include "mainwindow/application.h"
#include "mainwindow/frmMainWindow.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QUrl>

namespace quillmend {

namespace {

// The first local file among the URLs dragged, or empty.
std::string DroppedFile(const QMimeData* Data)
{
    if (!Data || !Data->hasUrls())
        return {};
    for (const QUrl& url : Data->urls())
        if (url.isLocalFile())
            return QFile::encodeName(url.toLocalFile()).toStdString();
    return {};
}

} // namespace

void TfrmMain::SetUpRecovery()
{
    setAcceptDrops(true);
}

void TfrmMain::dragEnterEvent(QDragEnterEvent* Event)
{
    if (!DroppedFile(Event->mimeData()).empty())
        Event->acceptProposedAction();
}

void TfrmMain::dropEvent(QDropEvent* Event)
{
    const std::string path = DroppedFile(Event->mimeData());
    if (path.empty())
        return;
    Event->acceptProposedAction();
    RunHandler([this, &path] { OpenMailFile(path); });
}

} // namespace quillmend
