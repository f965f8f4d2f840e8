// The built-in guide translated (docs/guide_*.md): the README's sections the window shows, with as
// many headings and list items and the same screenshots, so a change to the README is not left
// untranslated in the German, French or Spanish window.

#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <stdexcept>

namespace {

QString ReadSource(const QString& Path)
{
    QFile file(QStringLiteral(QUILLMEND_SOURCE_DIR "/") + Path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot open " + Path.toStdString());
    return QString::fromUtf8(file.readAll());
}

int Count(const QRegularExpression& Pattern, const QString& Text)
{
    int count = 0;
    for (QRegularExpressionMatchIterator found = Pattern.globalMatch(Text); found.hasNext(); found.next())
        ++count;
    return count;
}

// What a translation keeps of the text: as many headings and list items, and the screenshots'
// links as they are, in their order.
struct TOutline {
    int Headings = 0;
    int ListItems = 0;
    QStringList Images;
};

TOutline Outline(const QString& Markdown)
{
    static const QRegularExpression heading(QStringLiteral("^#+ "), QRegularExpression::MultilineOption);
    static const QRegularExpression item(QStringLiteral("^ *(\\d+\\.|-) "), QRegularExpression::MultilineOption);
    static const QRegularExpression image(QStringLiteral("!\\[[^\\]]*\\]\\(([^)]*)\\)"));
    TOutline outline { Count(heading, Markdown), Count(item, Markdown), {} };
    for (QRegularExpressionMatchIterator found = image.globalMatch(Markdown); found.hasNext();)
        outline.Images << found.next().captured(1);
    return outline;
}

// The README from the window's first section up to the next section it does not show.
QString ReadmeGuide()
{
    const QString readme = ReadSource(QStringLiteral("README.md"));
    const qsizetype start = readme.indexOf(QLatin1String("\n## Using it\n"));
    const qsizetype end = readme.indexOf(QLatin1String("\n## Contributing\n"));
    if (start < 0 || end < start)
        throw std::runtime_error("README.md: the guide's sections are not where the window expects them");
    return readme.mid(start + 1, end - start);
}

class TGuideTest : public ::testing::TestWithParam<const char*> { };

TEST_P(TGuideTest, HoldsTheReadmeSectionsOutlineAndScreenshots)
{
    const QString name = QStringLiteral("docs/guide_%1.md").arg(QString::fromLatin1(GetParam()));
    const TOutline readme = Outline(ReadmeGuide());
    const TOutline guide = Outline(ReadSource(name));
    ASSERT_EQ(readme.Headings, 3) << "the window shows the README's three sections";
    const std::string drifted
        = "README.md's guide sections changed: translate the changed section into " + name.toStdString();
    EXPECT_EQ(guide.Headings, readme.Headings) << drifted;
    EXPECT_EQ(guide.ListItems, readme.ListItems) << drifted;
    EXPECT_EQ(guide.Images, readme.Images) << drifted;
}

INSTANTIATE_TEST_SUITE_P(Languages, TGuideTest, ::testing::Values("de", "fr", "es"));

} // namespace
