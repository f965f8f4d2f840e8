#pragma once

#include <string>
#include <vector>

class QCheckBox;
class QHeaderView;
class QMainWindow;
class QSplitter;

namespace quillmend {

// The main window's layout between runs, in the application's settings (QSettings): the
// window's size and place, both splitters, the list's columns, "Search decoded text" and the
// mail files of the tree. At the
// first start the window takes its default size, centred on the screen.
class TWindowSettings {
public:
    TWindowSettings(
        QMainWindow* Window, QSplitter* Files, QSplitter* Messages, QHeaderView* ListHeader, QCheckBox* DecodedSearch);

    // The default layout, then what the settings hold of the last run.
    void Restore() const;
    void Save() const;

    // The mail files the tree holds (found, opened, gone since), kept between runs byte for
    // byte: a path that is no UTF-8 stays the same path.
    static std::vector<std::string> MailFiles();
    static void SaveMailFiles(const std::vector<std::string>& Paths);

private:
    void SetDefaultSize() const;

    QMainWindow* FWindow;
    QSplitter* FFiles;
    QSplitter* FMessages;
    QHeaderView* FListHeader;
    QCheckBox* FDecodedSearch;
};

} // namespace quillmend
