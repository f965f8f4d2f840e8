// The translations as the tree holds them, the window's (quillmend_*.ts) and the command line's
// (quillmend-cli_*.ts): every message of every language translated, with the same placeholders
// and access key as its English text, and none missing or left over from the sources as lupdate
// reads them.

#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <algorithm>
#include <set>
#include <string_view>
#include <tuple>
#include <vector>

namespace {

// A language added here is expected in both sets of .ts files and is held to two plural forms by
// the check below, so one with another number of forms, such as Polish, would fail it.
const char* const kLanguages[] = { "de", "fr", "es" };
// The window's .ts files and the command line's.
const char* const kTsNames[] = { "quillmend_", "quillmend-cli_" };

// Context, source text and comment together identify a message. Type and translations take no part
// in ordering, so a std::set treats a translated and an untranslated entry of the same text as
// one.
struct TTsMessage {
    QString Context;
    QString Source;
    QString Comment;
    bool Numerus = false;
    QString Type; // "unfinished", "vanished", "obsolete" or empty (done)
    QStringList Translations; // one, or one per plural form

    // The tuple holds references to this message's strings: comparing copies nothing, but a key
    // must not outlive its message.
    auto Key() const { return std::tie(Context, Source, Comment); }
    bool operator<(const TTsMessage& Other) const { return Key() < Other.Key(); }
    std::string Name() const { return ("[" + Context + "] \"" + Source + "\"").toStdString(); }
};

struct TTsFile {
    QString Language;
    std::vector<TTsMessage> Messages;
};

QString TsPath(const QString& Folder, const char* Name, const char* Language)
{
    return Folder + QStringLiteral("/") + QString::fromLatin1(Name) + QString::fromLatin1(Language)
        + QStringLiteral(".ts");
}

// Reads the file in one forward pass. The last <name> seen is the context of the messages after
// it; a <message> start resets the message being filled, and its end tag stores it. Throws when
// the file cannot be opened or is not well-formed.
TTsFile ReadTs(const QString& Path)
{
    QFile file(Path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot open " + Path.toStdString());
    QXmlStreamReader xml(&file);
    TTsFile ts;
    QString context;
    TTsMessage message;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const QStringView name = xml.name();
            if (name == u"TS")
                ts.Language = xml.attributes().value(QLatin1String("language")).toString();
            else if (name == u"name")
                context = xml.readElementText();
            else if (name == u"message")
                message = { context, {}, {}, xml.attributes().value(QLatin1String("numerus")) == u"yes", {}, {} };
            else if (name == u"source")
                message.Source = xml.readElementText();
            else if (name == u"comment")
                message.Comment = xml.readElementText();
            else if (name == u"translation") {
                message.Type = xml.attributes().value(QLatin1String("type")).toString();
                // With numerus="yes" the texts are in <numerusform> children, which the branch
                // below collects one by one. readElementText() here would meet a child element and
                // raise a parse error.
                if (!message.Numerus)
                    message.Translations << xml.readElementText();
            } else if (name == u"numerusform")
                message.Translations << xml.readElementText();
        } else if (xml.isEndElement() && xml.name() == u"message")
            ts.Messages.push_back(message);
    }
    // atEnd() is also true after a parse error, so without this check a broken file would pass for
    // a shorter one.
    if (xml.hasError())
        throw std::runtime_error(Path.toStdString() + ": " + xml.errorString().toStdString());
    return ts;
}

// "%1", "%2"... and "%n", each once however often it stands, in order: "%1 %2".
std::string Placeholders(const QString& Text)
{
    static const QRegularExpression placeholder(QStringLiteral("%(?:[0-9]+|L?n)"));
    // The set drops repeats and sorts as text, so "%2 of %1, %2" gives "%1 %2". A translation may
    // therefore reorder or repeat placeholders, but not lose or add one.
    std::set<std::string> found;
    for (const QRegularExpressionMatch& match : placeholder.globalMatch(Text))
        found.insert(match.captured().toStdString());
    std::string all;
    for (const std::string& one : found)
        all += (all.empty() ? "" : " ") + one;
    return all;
}

// Access keys: '&' before a character, "&&" being a literal '&'.
int AccessKeys(const QString& Text)
{
    int keys = 0;
    // Stops before the last character, so a lone '&' at the end counts as no key. "&Save && E&xit"
    // gives 2: the '&' before S and the one before x.
    for (qsizetype i = 0; i + 1 < Text.size(); ++i)
        if (Text[i] == u'&') {
            if (Text[i + 1] != u'&')
                ++keys;
            // Steps over the character after the '&' as well; otherwise the second half of "&&x"
            // would count as a key of its own.
            ++i;
        }
    return keys;
}

class TTsFileTest : public ::testing::TestWithParam<std::tuple<const char*, const char*>> { };

TEST_P(TTsFileTest, EveryMessageIsTranslatedWithItsPlaceholdersAndAccessKey)
{
    const auto [name, language] = GetParam();
    const TTsFile ts = ReadTs(TsPath(QStringLiteral(QUILLMEND_SOURCE_DIR "/translations"), name, language));
    // A prefix is enough, so a file for "de" may declare "de_DE".
    EXPECT_TRUE(ts.Language.startsWith(QString::fromLatin1(language))) << ts.Language.toStdString();
    // Read whole; the English file holds only the texts with plural forms.
    ASSERT_GT(ts.Messages.size(), std::string_view(language) == "en" ? size_t { 20 } : size_t { 50 });
    // Most mismatches are recorded and the loop goes on, but a wrong number of translations ends
    // the test for this file, leaving later messages unchecked.
    for (const TTsMessage& message : ts.Messages) {
        SCOPED_TRACE(message.Name());
        EXPECT_EQ(message.Type.toStdString(), "") << "not translated, or no longer in the sources";
        // German, French and Spanish have two plural forms: one, and more (French: 0 and 1, and more).
        ASSERT_EQ(message.Translations.size(), message.Numerus ? 2 : 1);
        for (const QString& translation : message.Translations) {
            SCOPED_TRACE(translation.toStdString());
            EXPECT_FALSE(translation.trimmed().isEmpty());
            // Holds for each plural form separately: a singular that writes "one" instead of %n
            // fails.
            EXPECT_EQ(Placeholders(translation), Placeholders(message.Source));
            // Compares the number of access keys, not their letters, which a translation may
            // choose freely.
            EXPECT_EQ(AccessKeys(translation), AccessKeys(message.Source));
        }
    }
}

// Both tests take their files from here: two names times three languages, plus the window's
// English file, seven in all.
std::vector<std::tuple<const char*, const char*>> TsFiles()
{
    std::vector<std::tuple<const char*, const char*>> files;
    for (const char* name : kTsNames)
        for (const char* language : kLanguages)
            files.emplace_back(name, language);
    // The window's English: its plural forms only.
    files.emplace_back("quillmend_", "en");
    return files;
}

INSTANTIATE_TEST_SUITE_P(Languages, TTsFileTest, ::testing::ValuesIn(TsFiles()),
    [](const ::testing::TestParamInfo<TTsFileTest::ParamType>& info) {
        std::string name = std::string(std::get<0>(info.param)) + std::get<1>(info.param);
        // GoogleTest allows only letters, digits and underscores in a parameter's name, so
        // "quillmend-cli_de" becomes "quillmend_cli_de".
        std::replace(name.begin(), name.end(), '-', '_');
        return name;
    });

// Compares message keys before and after a run of the script; whether they are translated is left
// to the test above.
TEST(Translations, LupdateFindsNoMarkedTextMissingFromTheTsFiles)
{
    // lupdate, as scripts/translations.sh runs it, over copies of the .ts files.
    const QString tree = QStringLiteral(QUILLMEND_SOURCE_DIR "/translations");
    const QTemporaryDir copies;
    ASSERT_TRUE(copies.isValid());
    for (const auto& [name, language] : TsFiles())
        ASSERT_TRUE(QFile::copy(TsPath(tree, name, language), TsPath(copies.path(), name, language)));
    QProcess lupdate;
    // An environment set on a QProcess replaces the inherited one, so it starts from the system's
    // to keep PATH and the like for bash.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LUPDATE"), QStringLiteral(QUILLMEND_LUPDATE));
    environment.insert(QStringLiteral("TS_DIR"), copies.path());
    lupdate.setProcessEnvironment(environment);
    // Puts stderr into what readAll() returns, so the failure message below shows the script's
    // errors too.
    lupdate.setProcessChannelMode(QProcess::MergedChannels);
    lupdate.start(QStringLiteral("bash"), { QStringLiteral(QUILLMEND_SOURCE_DIR "/scripts/translations.sh") });
    // Also false when bash cannot be started; otherwise it allows two minutes. The exit code means
    // something only after this.
    ASSERT_TRUE(lupdate.waitForFinished(120000));
    ASSERT_EQ(lupdate.exitCode(), 0) << lupdate.readAll().toStdString();

    for (const auto& [name, language] : TsFiles()) {
        const std::string file = std::string(name) + language + ".ts";
        SCOPED_TRACE(file);
        const std::vector<TTsMessage> inTree = ReadTs(TsPath(tree, name, language)).Messages;
        const std::vector<TTsMessage> inSources = ReadTs(TsPath(copies.path(), name, language)).Messages;
        // As sets, the two lists can be compared whatever order the entries have in the files.
        const std::set<TTsMessage> had(inTree.begin(), inTree.end());
        const std::set<TTsMessage> wanted(inSources.begin(), inSources.end());
        std::string missing, leftOver;
        // The difference is taken in both directions. A source text changed from "Open" to "Open
        // file" has a new key, so the new text is listed as missing and the old one as left over.
        for (const TTsMessage& message : wanted)
            if (!had.count(message))
                missing += "\n  " + message.Name();
        for (const TTsMessage& message : had)
            if (!wanted.count(message))
                leftOver += "\n  " + message.Name();
        EXPECT_TRUE(missing.empty()) << "These texts are marked for translation but are not in translations/" << file
                                     << ". Run `bash scripts/translations.sh` (it adds them to the .ts files), then "
                                     << "translate each new entry (type=\"unfinished\") in translations/" << name
                                     << "de.ts, _fr.ts and _es.ts, in Qt Linguist (`linguist translations/" << name
                                     << "de.ts`) or in the file itself." << missing;
        EXPECT_TRUE(leftOver.empty()) << "These entries of translations/" << file
                                      << " are no longer marked for translation in the sources: run `bash "
                                      << "scripts/translations.sh`, which drops them." << leftOver;
    }
}

} // namespace
