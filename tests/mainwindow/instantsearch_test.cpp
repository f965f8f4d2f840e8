// The search field and the date range: the listed rows they let through as the user types, with
// "Deleted only" and the body keyword; checks, sort, the current row and the message view while
// rows are hidden and shown again.

#include "mainwindow/searchtexts.h"
#include "support/exportsupport.h"
#include "windowfixture.h"

#include <gmock/gmock.h>

#include <QCheckBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <filesystem>
#include <string_view>
#include <vector>

namespace quillmend {

namespace {

// Five messages, bodies "Body N". 1 and 3 are deleted; 3's Date cannot be read.
//   0 Alice Smith <alice@example.org> -> bob@example.com    "Zebra crossing"  2024-02-01
//   1 Иван Петров <ivan@example.ru>  -> carol@example.net   "Invoice"         2024-03-15
//   2 Bob <bob@example.com>          -> alice@example.org   "Café ZEBRA"      2024-04-10
//   3 Jörg Müller <joerg@example.de> -> ivan@example.ru     "Meeting kiwi"    (no date)
//   4 Carol <carol@example.net>      -> user@example.org    "zebra photos"    2024-05-20
std::string FiveMessages()
{
    TMailBuilder mail;
    const THeaders headers[] = {
        ListHeaders(
            "Thu, 1 Feb 2024 12:00:00 +0000", "Alice Smith <alice@example.org>", "Zebra crossing", "bob@example.com"),
        ListHeaders("Fri, 15 Mar 2024 12:00:00 +0000", "=?UTF-8?B?0JjQstCw0L0g0J/QtdGC0YDQvtCy?= <ivan@example.ru>",
            "Invoice", "carol@example.net"),
        ListHeaders("Wed, 10 Apr 2024 12:00:00 +0000", "Bob <bob@example.com>",
            "=?UTF-8?Q?Caf=C3=A9_ZEBRA?=", "alice@example.org"),
        ListHeaders("sometime last week", "=?ISO-8859-1?Q?J=F6rg_M=FCller?= <joerg@example.de>", "Meeting kiwi",
            "ivan@example.ru"),
        ListHeaders("Mon, 20 May 2024 12:00:00 +0000", "Carol <carol@example.net>", "zebra photos", "user@example.org"),
    };
    for (int i = 0; i < 5; ++i) {
        THeaders message = headers[i];
        if (i == 1 || i == 3)
            message.push_back({ "X-Mozilla-Status", "0009" });
        mail.Add(message, "Body " + std::to_string(i) + (i == 3 || i == 4 ? " kiwi" : "") + "\r\n");
    }
    return mail.Text();
}

class TInstantSearchTest : public TMainWindowFixture {
protected:
    void SetUp() override
    {
        TMainWindowFixture::SetUp();
        Open(Dir.Write("Inbox", FiveMessages()));
    }
    QLineEdit* Field() const { return Control<QLineEdit>("txtSearch"); }
    void SetRange(std::optional<QDate> From, std::optional<QDate> To) const
    {
        if (From)
            Control<QDateEdit>("dtFrom")->setDate(*From);
        if (To)
            Control<QDateEdit>("dtTo")->setDate(*To);
        Control<QCheckBox>("chkDateFrom")->setChecked(From.has_value());
        Control<QCheckBox>("chkDateTo")->setChecked(To.has_value());
    }
    void SetDeletedOnly(bool On) const
    {
        if (Control<QCheckBox>("chkDeletedOnly")->isChecked() != On)
            Click(Control<QCheckBox>("chkDeletedOnly"));
    }
    void Check(int Row) const
    {
        List()->model()->setData(Index(Row, TFoundEmailsModel::ItemNum), Qt::Checked, Qt::CheckStateRole);
    }
    // The message numbers of the checked rows of the whole list, shown or hidden.
    QStringList Checked() const
    {
        QStringList checked;
        const TFoundEmailsModel& rows = *Form->FoundEmails();
        for (int row = 0; row < rows.rowCount(); ++row)
            if (rows.index(row, 0).data(Qt::CheckStateRole).value<Qt::CheckState>() == Qt::Checked)
                checked << rows.index(row, 0).data().toString();
        return checked;
    }
    QString Current() const { return List()->currentIndex().siblingAtColumn(0).data().toString(); }
};

TEST_F(TInstantSearchTest, ShowsTheRowsOfEachQueryDateRangeAndDeletedOnly)
{
    struct TCase {
        const char* Typed;
        std::optional<QDate> From, To;
        bool DeletedOnly;
        QStringList Shown;
    };
    const QDate march(2024, 3, 1);
    const QDate april10(2024, 4, 10);
    const TCase cases[] = {
        { "zebra", {}, {}, false, { "0", "2", "4" } }, // a subject word in any case, encoded or not
        { "ZEBRA", {}, {}, false, { "0", "2", "4" } },
        { "café zebra", {}, {}, false, { "2" } }, // every word, in one column or another
        { "иван", {}, {}, false, { "1" } }, // a name in encoded words, another alphabet, another case
        { "JÖRG MÜLLER", {}, {}, false, { "3" } }, // ISO-8859-1 encoded words
        { "joerg@example.de", {}, {}, false, { "3" } }, // From's address
        { "ivan", {}, {}, false, { "1", "3" } }, // From's address and To's
        { "user@example.org", {}, {}, false, { "4" } }, // To
        { "kiwi", {}, {}, false, { "3" } }, // a subject word; the bodies are not searched here
        { "zebra crossing photos", {}, {}, false, {} },
        { "nowhere", {}, {}, false, {} },
        { "inbox", {}, {}, false, {} }, // one mail file's folder, the same on every row, is not searched
        { "", {}, {}, false, { "0", "1", "2", "3", "4" } }, // cleared
        { "", march, {}, false, { "1", "2", "4" } }, // open at the end; 3 has no readable Date
        { "", {}, april10, false, { "0", "1", "2" } }, // open at the start, the last day included
        { "", march, april10, false, { "1", "2" } },
        { "zebra", march, {}, false, { "2", "4" } },
        { "", {}, {}, true, { "1", "3" } },
        { "ivan", {}, {}, true, { "1", "3" } },
        { "ivan", QDate(2024, 1, 1), {}, true, { "1" } },
        { "zebra", {}, {}, true, {} },
    };
    for (const TCase& c : cases) {
        SetDeletedOnly(c.DeletedOnly);
        SetRange(c.From, c.To);
        Field()->setText(QString::fromUtf8(c.Typed));
        EXPECT_EQ(Captions(), c.Shown) << c.Typed << " from " << c.From.value_or(QDate()).toString().toStdString()
                                       << " to " << c.To.value_or(QDate()).toString().toStdString()
                                       << (c.DeletedOnly ? " deleted only" : "");
    }
}

// A value that shows as it is written is searched in the index's own bytes, letters in either
// case; the others in their folded text. Both find what the folded shown text holds, for every
// word: ASCII and not, any case, encoded words, 8-bit text, controls, cut values.
TEST(TSearchTextsTest, ValuesSearchedInPlaceFindWhatTheirFoldedTextsFind)
{
    const std::string raws[]
        = { " Alice Smith <alice@Example.ORG>", "\tRe: [List] Zebra-Crossing #42 ", " =?UTF-8?Q?Caf=C3=A9_ZEBRA?=",
              " J\xC3\xB6rg M\xC3\xBC"
              "ller",
              " J\xF6rg", " tab\tinside", " a\r\n b",
              " STRASSE und Stra\xC3\x9F"
              "e",
              " 100% {braces} ~tilde^ `back` @x", " =? not a word ?=", "", "   ", " " + std::string(1200, 'a') + "B",
              " KELVIN k \xE2\x84\xAA", " sigma \xCE\xA3 long s \xC5\xBF" };
    const char* const typed[]
        = { "alice", "ALICE", "smith <alice", "example.org>", "[list]", "zebra-crossing", "#42", "café", "CAFÉ zebra",
              "jörg", "MÜLLER", "strasse", "straße", "100%", "{BRACES}", "~tilde^", "`back`", "@x", "=?", "tab",
              "inside", "a b", "k", "K", "\xE2\x84\xAA", "s", "\xC5\xBF", "σ", "aab", "ab", "re:", "nowhere", "?=" };
    for (const std::string& raw : raws) {
        const QString shown = TFoundEmailsModel::ShownHeader(raw);
        const std::string folded = FoldedSearchText(shown);
        TEmail email;
        email.Subject = raw;
        const TEmailArray index { email, email };
        TSearchTexts inPlace; // where it shows as written
        inPlace.Clear(&index);
        inPlace.Add(0, { { shown, THeaderValue::Subject } }, std::nullopt);
        TSearchTexts kept; // folded
        kept.Add(0, { { shown, std::nullopt } }, std::nullopt);
        for (const char* words : typed) {
            const TSearchQuery query = TSearchQuery::Make(QString::fromUtf8(words), std::nullopt, std::nullopt);
            const bool holds = std::all_of(query.Words.begin(), query.Words.end(),
                [&folded](const std::string& word) { return folded.find(word) != std::string::npos; });
            EXPECT_EQ(inPlace.Matches(0, {}, query), holds) << raw << " / " << words;
            EXPECT_EQ(kept.Matches(0, {}, query), holds) << raw << " / " << words;
        }
    }
    // Several values, a text shared by many messages (the folder), and Date moments of any size.
    TEmail email;
    email.From = " Ann <ann@example.org>";
    email.Subject = " =?UTF-8?Q?Gr=C3=BC=C3=9Fe?=";
    const int64_t moments[] = { -(int64_t { 1 } << 40), -5, 0, int64_t { 1 } << 33 };
    const TEmailArray index { email, email, email, email, TEmail() };
    TSearchTexts texts;
    texts.Clear(&index);
    for (size_t num = 0; num < std::size(moments); ++num)
        texts.Add(num,
            { { TFoundEmailsModel::ShownHeader(email.From), THeaderValue::From },
                { TFoundEmailsModel::ShownHeader(email.Subject), THeaderValue::Subject } },
            moments[num]);
    texts.Add(std::size(moments), { { "Ann", THeaderValue::From }, { "x", THeaderValue::Subject } }, std::nullopt);
    const auto matching
        = [&](const char* words, std::string_view shared, std::optional<int64_t> from, std::optional<int64_t> before) {
              TSearchQuery query = TSearchQuery::Make(QString::fromUtf8(words), std::nullopt, std::nullopt);
              query.From = from;
              query.Before = before;
              std::vector<size_t> found;
              for (size_t num = 0; num <= std::size(moments); ++num)
                  if (texts.Matches(num, shared, query))
                      found.push_back(num);
              return found;
          };
    using TNums = std::vector<size_t>;
    EXPECT_EQ(matching("ANN GRÜẞE", {}, {}, {}), (TNums { 0, 1, 2, 3 }));
    EXPECT_EQ(matching("ann", {}, {}, {}), (TNums { 0, 1, 2, 3, 4 }));
    EXPECT_EQ(matching("grüße inbox", "inbox/work", {}, {}), (TNums { 0, 1, 2, 3 }));
    EXPECT_EQ(matching("inbox", {}, {}, {}), TNums {});
    EXPECT_EQ(matching("", {}, -5, {}), (TNums { 1, 2, 3 }));
    EXPECT_EQ(matching("", {}, -(int64_t { 1 } << 40), -5), TNums { 0 });
    EXPECT_EQ(matching("ann", {}, int64_t { 1 } << 33, {}), TNums { 3 });
    EXPECT_EQ(matching("", {}, {}, int64_t { 1 } << 33), (TNums { 0, 1, 2 }));
}

TEST_F(TInstantSearchTest, CombinesWithTheBodyKeywordAndFollowsAnotherListing)
{
    Field()->setText("meeting");
    Control<QLineEdit>("txtFilter")->setText("kiwi");
    Click(Control<QPushButton>("btnApplyFilter"));
    EXPECT_EQ(Captions(), QStringList({ "3" })) << "bodies 3 and 4 hold kiwi, subject 3 says meeting";
    EXPECT_TRUE(Form->StatusText().contains("Search shows 1 of 2 listed")) << Form->StatusText().toStdString();
    Field()->setText("zebra");
    EXPECT_EQ(Captions(), QStringList({ "4" }));
    Click(Control<QPushButton>("btnClearFilter"));
    EXPECT_EQ(Captions(), QStringList({ "0", "2", "4" }));

    // Another mail file listed: the same search over its messages.
    TMailBuilder other;
    other.Add(ListHeaders("Mon, 1 Jan 2007 10:00:00 +0000", "x@y", "plain"), "a\r\n");
    other.Add(ListHeaders("Mon, 1 Jan 2007 10:00:00 +0000", "x@y", "a zebra too"), "b\r\n");
    Open(Dir.Write("Other", other.Text()));
    EXPECT_EQ(Captions(), QStringList({ "1" }));
    EXPECT_TRUE(Form->StatusText().contains("Search shows 1 of 2 listed")) << Form->StatusText().toStdString();
    Field()->clear();
    EXPECT_EQ(Captions(), QStringList({ "0", "1" }));
    EXPECT_FALSE(Form->StatusText().contains("Search shows"));
}

TEST_F(TInstantSearchTest, ChecksAndSortStayWithTheMessagesWhileRowsAreHidden)
{
    Check(0);
    Check(4);
    Field()->setText("ivan");
    ASSERT_EQ(Captions(), QStringList({ "1", "3" }));
    Check(0); // message 1
    // "Quick Select All" checks the rows shown, not those the search hides.
    Field()->setText("zebra");
    ClickButton("sbDeselectAll");
    EXPECT_EQ(Checked(), QStringList());
    Check(1); // message 2
    Field()->setText("");
    Check(0);
    Check(4);
    Field()->setText("ivan");
    ClickButton("sbSelectAll");
    EXPECT_EQ(Checked(), QStringList({ "0", "1", "2", "3", "4" }));
    ClickButton("sbDeselectAll");
    Check(1); // message 3
    Field()->setText("zebra");
    Check(2); // message 4
    // Checked messages hidden by the search stay checked and are counted.
    EXPECT_EQ(Checked(), QStringList({ "3", "4" }));
    EXPECT_TRUE(Form->StatusText().contains("2 checked")) << Form->StatusText().toStdString();
    // Export takes every checked message, the hidden one too.
    const std::string out = (Dir.Path() / "out").string();
    std::filesystem::create_directory(out);
    Dialogs.FolderAnswers.push_back(out);
    ClickButton("sbExport");
    EXPECT_THAT(FolderEntries(out), testing::ElementsAre("RecoveredEmail3.eml", "RecoveredEmail4.eml"));
    Field()->clear();
    EXPECT_EQ(Checked(), QStringList({ "3", "4" }));

    // A sort while searching orders every listed row: the hidden ones come back in their places.
    Field()->setText("zebra");
    Form->SortByColumn(TFoundEmailsModel::Subject); // descending, the first click on a column
    EXPECT_EQ(Captions(), QStringList({ "4", "0", "2" }));
    Field()->clear();
    EXPECT_EQ(Captions(), QStringList({ "4", "0", "3", "1", "2" }));
    EXPECT_EQ(Checked(), QStringList({ "4", "3" }));
}

TEST_F(TInstantSearchTest, TheCurrentRowAndTheMessageViewFollowTheSearch)
{
    ClickRow(2);
    ASSERT_EQ(Current(), "2");
    ASSERT_TRUE(Preview().contains("Body 2"));
    // Still shown: still current, the view unchanged.
    Field()->setText("zebra");
    EXPECT_EQ(Current(), "2");
    EXPECT_TRUE(Preview().contains("Body 2"));
    // Hidden: no current row, nothing in the view.
    Field()->setText("ivan");
    EXPECT_EQ(List()->currentIndex().isValid(), false);
    EXPECT_EQ(Preview(), "");
    // Shown again: current again, in the view again.
    Field()->setText("");
    EXPECT_EQ(Current(), "2");
    EXPECT_TRUE(Preview().contains("Body 2"));
    // Another row made current while searching stays current when the search is cleared.
    Field()->setText("ivan");
    ClickRow(1);
    ASSERT_EQ(Current(), "3");
    Field()->clear();
    EXPECT_EQ(Current(), "3");
    EXPECT_TRUE(Preview().contains("Body 3"));
}

TEST_F(TInstantSearchTest, AnEndFirstSetStartsAtTheFirstOrLastListedDay)
{
    Click(Control<QCheckBox>("chkDateFrom"));
    EXPECT_EQ(Control<QDateEdit>("dtFrom")->date(), QDate(2024, 2, 1));
    Click(Control<QCheckBox>("chkDateTo"));
    EXPECT_EQ(Control<QDateEdit>("dtTo")->date(), QDate(2024, 5, 20));
    EXPECT_EQ(Captions(), QStringList({ "0", "1", "2", "4" })) << "every message with a readable Date";
    EXPECT_TRUE(Form->StatusText().contains("Search shows 4 of 5 listed")) << Form->StatusText().toStdString();
}

TEST_F(TInstantSearchTest, AKeyRightAfterALongListingFindsEveryMatchOnceTheTextsAreMade)
{
    // More messages than a key makes texts for itself: the rest are searched by the idle slices.
    TMailBuilder mail;
    for (int i = 0; i < 25000; ++i)
        mail.Add(ListHeaders("Mon, 1 Jan 2007 10:00:00 +0000", "x@y", i % 1000 == 999 ? "a needle" : "hay"), "b\r\n");
    Open(Dir.Write("Large", mail.Text()));
    Field()->setText("needle");
    const auto* shown = qobject_cast<const TSearchedRows*>(List()->model());
    ASSERT_NE(shown, nullptr);
    if (shown->Unsearched() > 0) {
        EXPECT_TRUE(Form->StatusText().contains("still reading")) << Form->StatusText().toStdString();
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return shown->Unsearched() == 0; }, 20000));
    QStringList expected;
    for (int i = 999; i < 25000; i += 1000)
        expected << QString::number(i);
    EXPECT_EQ(Captions(), expected);
    EXPECT_TRUE(
        Form->StatusText().contains(QStringLiteral("Search shows 25 of %1 listed").arg(QLocale().toString(25000))))
        << Form->StatusText().toStdString();
}

// The texts are made while the window is idle, not while it is disabled for a load or a job:
// a listing about to be replaced must not slow the next one down.
TEST_F(TInstantSearchTest, NoTextsAreMadeWhileTheWindowIsDisabled)
{
    TMailBuilder mail;
    for (int i = 0; i < 5000; ++i)
        mail.Add(ListHeaders("Mon, 1 Jan 2007 10:00:00 +0000", "=?UTF-8?Q?J=C3=B6rg?= <j@y>", "hay"), "b\r\n");
    const std::string large = Dir.Write("Large", mail.Text());
    const auto* shown = qobject_cast<const TSearchedRows*>(List()->model());
    ASSERT_NE(shown, nullptr);
    Form->setEnabled(false);
    Form->LoadMailFile(large);
    ASSERT_EQ(Form->FoundEmails()->rowCount(), 5000);
    QTest::qWait(100);
    EXPECT_FALSE(shown->TextsReady());
    Form->setEnabled(true);
    EXPECT_TRUE(QTest::qWaitFor([&] { return shown->TextsReady(); }, 20000));
}

TEST_F(TInstantSearchTest, KeysCtrlFTypingEscapeAndDown)
{
    Form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Form.get()));
    List()->setFocus();
    QTest::keyClick(List(), Qt::Key_F, Qt::ControlModifier);
    ASSERT_TRUE(Field()->hasFocus());
    QTest::keyClicks(Field(), "Zeb");
    EXPECT_EQ(Captions(), QStringList({ "0", "2", "4" }));
    QTest::keyClick(Field(), Qt::Key_Backspace);
    QTest::keyClicks(Field(), "bra Cr");
    EXPECT_EQ(Captions(), QStringList({ "0" }));
    // Down goes on to the rows found, the first one current.
    QTest::keyClick(Field(), Qt::Key_Down);
    EXPECT_TRUE(List()->hasFocus());
    EXPECT_EQ(Current(), "0");
    QTest::keyClick(List(), Qt::Key_F, Qt::ControlModifier);
    QTest::keyClick(Field(), Qt::Key_Escape);
    EXPECT_EQ(Field()->text(), "");
    EXPECT_EQ(Captions().size(), 5);
}

} // namespace

} // namespace quillmend
