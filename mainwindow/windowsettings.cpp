#include "mainwindow/windowsettings.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>
#include <QSettings>
#include <QSplitter>
#include <QStatusBar>

namespace quillmend {

namespace {

// The central area's size at the first start (later starts take the size the user left): the
// toolbar's buttons and the filter box side by side.
constexpr int kClientWidth = 1000;
constexpr int kClientHeight = 552;
constexpr int kTreeWidth = 169;
// The message view below the list holds header fields, text and attachments: it gets the larger
// share of the height.
constexpr int kListHeight = 193;
constexpr int kPreviewHeight = 241;

// Where the window keeps its layout between runs.
constexpr const char* kGeometryKey = "MainWindow/Geometry";
constexpr const char* kFilesSplitterKey = "MainWindow/FilesSplitter";
constexpr const char* kMessagesSplitterKey = "MainWindow/MessagesSplitter";
constexpr const char* kListHeaderKey = "MainWindow/ListHeader";
constexpr const char* kDecodedSearchKey = "MainWindow/DecodedSearch";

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
    FFiles->setSizes({ kTreeWidth, kClientWidth });
    FMessages->setSizes({ kListHeight, kPreviewHeight });
    // The central area gets the size; menu and status bar come on top of it.
    FWindow->resize(kClientWidth,
        kClientHeight + FWindow->menuBar()->sizeHint().height() + FWindow->statusBar()->sizeHint().height());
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

} // namespace quillmend
