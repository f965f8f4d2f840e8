#pragma once

class QCheckBox;
class QHeaderView;
class QMainWindow;
class QSplitter;

namespace quillmend {

// The main window's layout between runs, in the application's settings (QSettings): the
// window's size and place, both splitters, the list's columns and "Search decoded text". At the
// first start the window takes its default size, centred on the screen.
class TWindowSettings {
public:
    TWindowSettings(
        QMainWindow* Window, QSplitter* Files, QSplitter* Messages, QHeaderView* ListHeader, QCheckBox* DecodedSearch);

    // The default layout, then what the settings hold of the last run.
    void Restore() const;
    void Save() const;

private:
    void SetDefaultSize() const;

    QMainWindow* FWindow;
    QSplitter* FFiles;
    QSplitter* FMessages;
    QHeaderView* FListHeader;
    QCheckBox* FDecodedSearch;
};

} // namespace quillmend
