#pragma once

#include <QDialog>

class QTextBrowser;

namespace quillmend {

// The sections of a Markdown text whose level-two headings are listed, each with its heading, in
// the order given; sections not found are left out.
QString MarkdownSections(const QString& Markdown, const QStringList& Headings);

// The guide, offline: Markdown shown in a window of its own beside the main window (not modal, so
// the user can follow it while working). Images named in the text are looked up below
// ImageFolder.
class THelpWindow : public QDialog {
    Q_OBJECT
public:
    THelpWindow(const QString& Markdown, const QString& ImageFolder, QWidget* Parent = nullptr);

    QTextBrowser* Browser() const { return FBrowser; }

private:
    void FitImages();

    QTextBrowser* FBrowser;
};

} // namespace quillmend
