/*
 * Cuts chosen sections out of a Markdown guide and shows Markdown in a dialog around a text
 * browser. The constructor sets the image search path, loads the text, then has the wide images
 * scaled down in the finished document. That order matters: the scaling walks the parsed document
 * and needs the search path to find each picture.
 */
#include "widgets/helpwindow.h"

#include <QDialogButtonBox>
#include <QImage>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QVBoxLayout>

namespace quillmend {

QString MarkdownSections(const QString& Markdown, const QStringList& Headings)
{
    static const QRegularExpression heading(QStringLiteral("^## (.*)$"), QRegularExpression::MultilineOption);
    QString sections;
    for (const QString& wanted : Headings) {
        QRegularExpressionMatchIterator found = heading.globalMatch(Markdown);
        while (found.hasNext()) {
            const QRegularExpressionMatch match = found.next();
            if (match.captured(1).trimmed() != wanted)
                continue;
            // The search resumes at the end of the matched heading line, so it finds the next
            // level-two heading and not this one; deeper headings such as "### " stay inside the
            // section. The last section runs to the end of the text.
            const QRegularExpressionMatch next = heading.match(Markdown, match.capturedEnd());
            const qsizetype end = next.hasMatch() ? next.capturedStart() : Markdown.size();
            sections += Markdown.mid(match.capturedStart(), end - match.capturedStart());
            // A section ending in a single line break gets a second, so a blank line parts it from
            // the next heading.
            if (!sections.endsWith(QLatin1String("\n\n")))
                sections += QLatin1Char('\n');
            // Of several sections with the same heading only the first is taken.
            break;
        }
    }
    return sections;
}

THelpWindow::THelpWindow(const QString& Markdown, const QString& ImageFolder, QWidget* Parent)
    : QDialog(Parent)
    , FBrowser(new QTextBrowser(this))
{
    setObjectName(QStringLiteral("frmHelp"));
    setWindowTitle(tr("Quillmend Help"));
    setSizeGripEnabled(true);
    FBrowser->setObjectName(QStringLiteral("txtHelp"));
    FBrowser->setSearchPaths({ ImageFolder });
    // Links to web pages open in the browser; nothing is fetched into the guide itself.
    FBrowser->setOpenExternalLinks(true);
    FBrowser->setMarkdown(Markdown);
    FitImages();
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // The Close button has the reject role, so the box reports it as rejected.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(FBrowser);
    layout->addWidget(buttons);
    resize(720, 560);
}

void THelpWindow::FitImages()
{
    // Screenshots are taken at full size: shown at most this wide, their proportions kept.
    constexpr int kWidest = 640;
    QTextDocument* document = FBrowser->document();
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        for (QTextBlock::iterator part = block.begin(); !part.atEnd(); ++part) {
            const QTextFragment fragment = part.fragment();
            if (!fragment.charFormat().isImageFormat())
                continue;
            QTextImageFormat image = fragment.charFormat().toImageFormat();
            const QImage picture = document->resource(QTextDocument::ImageResource, image.name()).value<QImage>();
            // Pictures that can't be loaded, and those already narrow enough, keep their format.
            if (picture.isNull() || picture.width() <= kWidest)
                continue;
            image.setWidth(kWidest);
            // A 1280 by 800 picture becomes 640 by 400; the cast keeps the division from
            // truncating.
            image.setHeight(static_cast<qreal>(picture.height()) * kWidest / picture.width());
            QTextCursor cursor(document);
            cursor.setPosition(fragment.position());
            // KeepAnchor selects the image's fragment, so the new format applies to it alone.
            cursor.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
            cursor.setCharFormat(image);
        }
    }
}

} // namespace quillmend
