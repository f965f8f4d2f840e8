#include "mainwindow/windowsettings.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QMainWindow>
#include <QScreen>
#include <QSettings>
#include <QSplitter>

namespace quillmend {

namespace {

// The window's size at the first start (later starts take the size the user left), without its
// frame: room for every column of the list on a 1366x768 screen.
constexpr int kWindowWidth = 1000;
constexpr int kWindowHeight = 640;
// The smallest the window gets and stays usable: the toolbar folds its last buttons into a menu,
// the columns scroll.
constexpr int kMinimumWidth = 780;
constexpr int kMinimumHeight = 460;
constexpr int kTreeWidth = 169;
// The list gets the larger share of the height, the message view below it the rest.
constexpr int kListHeight = 255;
constexpr int kPreviewHeight = 215;

// Where the window keeps its layout between runs.
constexpr const char* kGeometryKey = "MainWindow/Geometry";
constexpr const char* kFilesSplitterKey = "MainWindow/FilesSplitter";
constexpr const char* kMessagesSplitterKey = "MainWindow/MessagesSplitter";
constexpr const char* kListHeaderKey = "MainWindow/ListHeader";
constexpr const char* kDecodedSearchKey = "MainWindow/DecodedSearch";
constexpr const char* kMailFilesKey = "MailFileTree";
constexpr const char* kMailFilePathKey = "Path";

} // namespace

TWindowSettings::TWindowSettings(
    QMainWindow* Window, QSplitter* Files, QSplitter* Messages, QHeaderView* ListHeader, QCheckBox* DecodedSearch)
    : FWindow(Window)
    , FFiles(Files)
    , FMessages(Messages)
    , FListHeader(ListHeader)
    , FDecodedSearch(DecodedSearch)
{
}

void TWindowSettings::SetDefaultSize() const
{
    FFiles->setSizes({ kTreeWidth, kWindowWidth - kTreeWidth });
    FMessages->setSizes({ kListHeight, kPreviewHeight });
    FWindow->setMinimumSize(kMinimumWidth, kMinimumHeight);
    FWindow->resize(kWindowWidth, kWindowHeight);
    if (const QScreen* desktop = FWindow->screen()) {
        QRect frame = FWindow->frameGeometry();
        frame.moveCenter(desktop->availableGeometry().center());
        FWindow->move(frame.topLeft());
    }
}

void TWindowSettings::Restore() const
{
    SetDefaultSize();
    const QSettings settings;
    if (const QByteArray geometry = settings.value(kGeometryKey).toByteArray(); !geometry.isEmpty())
        FWindow->restoreGeometry(geometry);
    FFiles->restoreState(settings.value(kFilesSplitterKey).toByteArray());
    FMessages->restoreState(settings.value(kMessagesSplitterKey).toByteArray());
    FListHeader->restoreState(settings.value(kListHeaderKey).toByteArray());
    FDecodedSearch->setChecked(settings.value(kDecodedSearchKey, false).toBool());
}

void TWindowSettings::Save() const
{
    QSettings settings;
    settings.setValue(kGeometryKey, FWindow->saveGeometry());
    settings.setValue(kFilesSplitterKey, FFiles->saveState());
    settings.setValue(kMessagesSplitterKey, FMessages->saveState());
    settings.setValue(kListHeaderKey, FListHeader->saveState());
    settings.setValue(kDecodedSearchKey, FDecodedSearch->isChecked());
}

std::vector<std::string> TWindowSettings::MailFiles()
{
    QSettings settings;
    std::vector<std::string> paths;
    const int count = settings.beginReadArray(kMailFilesKey);
    for (int i = 0; i < count; ++i) {
        settings.setArrayIndex(i);
        if (const QByteArray path = settings.value(kMailFilePathKey).toByteArray(); !path.isEmpty())
            paths.push_back(path.toStdString());
    }
    settings.endArray();
    return paths;
}

void TWindowSettings::SaveMailFiles(const std::vector<std::string>& Paths)
{
    QSettings settings;
    settings.remove(kMailFilesKey);
    settings.beginWriteArray(kMailFilesKey, static_cast<int>(Paths.size()));
    for (size_t i = 0; i < Paths.size(); ++i) {
        settings.setArrayIndex(static_cast<int>(i));
        settings.setValue(kMailFilePathKey, QByteArray(Paths[i].data(), static_cast<qsizetype>(Paths[i].size())));
    }
    settings.endArray();
}

} // namespace quillmend
