// Sorting the message list by its columns, checking and clearing every row at once, and the
// preview of the selected row's body.

#include "widgets/previewtext.h"
#include "windowfixture.h"

#include <QCollator>
#include <QDateTime>
#include <QHeaderView>
#include <QLocale>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTimeZone>
#include <filesystem>

namespace quillmend {

namespace {

struct TMail {
    const char* Date;
    const char* From;
    const char* Subject;
};

// Twelve messages, so that captions '10' and '11' must sort after '9'. Subjects repeat in
// different letter cases; day names make the dates' text order differ from their time order.
const TMail kMails[] = {
    { "Mon, 1 Jan 2007 10:00:00 +0000", "zoe@x", "pear" },
    { "Tue, 2 Jan 2007 10:00:00 +0000", "Yan@x", "apple" },
    { "Wed, 3 Jan 2007 10:00:00 +0000", "xavier@x", "Banana" },
    { "Thu, 4 Jan 2007 10:00:00 +0000", "Walt@x", "Apple" },
    { "Fri, 5 Jan 2007 10:00:00 +0000", "vic@x", "cherry" },
    { "Sat, 6 Jan 2007 10:00:00 +0000", "Uma@x", "banana" },
    { "Sun, 7 Jan 2007 10:00:00 +0000", "tom@x", "Pear" },
    { "Mon, 8 Jan 2007 10:00:00 +0000", "Sam@x", "apple" },
    { "Tue, 9 Jan 2007 10:00:00 +0000", "rob@x", "Cherry" },
    { "Wed, 10 Jan 2007 10:00:00 +0000", "Quinn@x", "banana" },
    { "Thu, 11 Jan 2007 10:00:00 +0000", "pam@x", "apple" },
    { "Fri, 12 Jan 2007 10:00:00 +0000", "Olga@x", "Banana" },
};

std::string BodyOf(int i)
{
    return "body of message " + std::to_string(i) + "\r\n";
}
// The preview of message i: the empty line that closes the header block, then the body.
QString PreviewOf(int i)
{
    return QString("\nbody of message %1\n").arg(i);
}

std::string TwelveMessages()
{
    TMailBuilder mail;
    for (int i = 0; i < 12; ++i)
        mail.Add(ListHeaders(kMails[i].Date, kMails[i].From, kMails[i].Subject), BodyOf(i));
    return mail.Text();
}

QStringList Numbers(std::initializer_list<int> numbers)
{
    QStringList texts;
    for (int n : numbers)
        texts << QString::number(n);
    return texts;
}

class TListCommandsTest : public TMainWindowFixture {
protected:
    // A click on a column's header, scrolled into sight first as the user would.
    void ClickHeader(int column) const
    {
        QHeaderView* header = List()->horizontalHeader();
        List()->horizontalScrollBar()->setValue(header->sectionPosition(column));
        const QPoint at(header->sectionViewportPosition(column) + 10, header->height() / 2);
        ASSERT_LT(at.x(), header->viewport()->width());
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, at);
    }
    // A click on a row's check box only.
    void ClickCheckBox(int row) const
    {
        List()->scrollTo(Index(row));
        QStyleOptionViewItem option;
        option.initFrom(List());
        option.rect = List()->visualRect(Index(row));
        option.features = QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDecoration
            | QStyleOptionViewItem::HasDisplay;
        option.decorationSize = List()->iconSize();
        option.text = Index(row).data().toString();
        const QRect box = List()->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, List());
        QTest::mouseClick(List()->viewport(), Qt::LeftButton, {}, box.center());
    }
    int SelectedRow() const
    {
        const QModelIndexList rows = List()->selectionModel()->selectedRows();
        return rows.size() == 1 ? rows[0].row() : -1;
    }
    bool Checked(int row) const { return Index(row).data(Qt::CheckStateRole).value<Qt::CheckState>() == Qt::Checked; }
};

// The text columns collate by the user's locale, ignoring case: the C locale and ones that
// ICU collates must sort alike here.
class TSortTest : public TListCommandsTest, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override
    {
        FSavedLocale = QLocale();
        QLocale::setDefault(QLocale(QString::fromLatin1(GetParam())));
        TListCommandsTest::SetUp();
    }
    void TearDown() override
    {
        TListCommandsTest::TearDown();
        QLocale::setDefault(FSavedLocale);
    }

private:
    QLocale FSavedLocale;
};

TEST_P(TSortTest, HeaderClicksSortByNumberOrShownTextAndTurnTheDirection)
{
    struct TStep {
        int Column;
        QStringList Captions;
        bool Ascending;
    };
    // Each sort starts from the order the one before left; equal texts keep that order.
    const TStep steps[] = {
        // A first click on another column than "Item Num" sorts descending. Dates sort by the
        // moment they name, whatever their day names.
        { TFoundEmailsModel::Date, Numbers({ 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0 }), false },
        // 'apple' equals 'Apple'.
        { TFoundEmailsModel::Subject, Numbers({ 6, 0, 8, 4, 11, 9, 5, 2, 10, 7, 3, 1 }), false },
        // The same column again turns the direction.
        { TFoundEmailsModel::Subject, Numbers({ 10, 7, 3, 1, 11, 9, 5, 2, 8, 4, 6, 0 }), true },
        // Another column keeps it.
        { TFoundEmailsModel::From, Numbers({ 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0 }), true },
        // Captions compare as numbers: '10' after '9'.
        { TFoundEmailsModel::ItemNum, Numbers({ 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11 }), true },
        { TFoundEmailsModel::ItemNum, Numbers({ 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0 }), false },
        { TFoundEmailsModel::ItemNum, Numbers({ 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11 }), true },
    };
    Open(Dir.Write("Inbox", TwelveMessages()));
    for (const TStep& step : steps) {
        SCOPED_TRACE(
            testing::Message() << "column " << step.Column << ", then " << step.Captions.join(' ').toStdString());
        ClickHeader(step.Column);
        EXPECT_EQ(Captions(), step.Captions);
        EXPECT_EQ(Form->SortState().Column, step.Column);
        EXPECT_EQ(Form->SortState().Ascending, step.Ascending);
    }
    // Sorting moves whole rows: every text and every cell's message number stays with its caption.
    for (int row = 0; row < 12; ++row) {
        const int num = Captions()[row].toInt();
        EXPECT_EQ(Index(row, TFoundEmailsModel::Subject).data().toString(), kMails[num].Subject);
        for (int column = 0; column < TFoundEmailsModel::ColumnCount; ++column)
            EXPECT_EQ(Index(row, column).data(TFoundEmailsModel::MessageNumberRole).toInt(), num);
    }
}

// A list long enough to be sorted on several threads, run by run, orders its rows as one stable
// sort by the locale's collation would: many equal texts across the runs' borders, letter case,
// accents, other alphabets, texts alike in their first bytes; dates by their moment, the ones
// that cannot be read after them in text order, in both directions.
TEST_P(TSortTest, ALongListSortsAsOneStableSortByTheCollationWould)
{
    const char* const subjects[]
        = { "apple", "Apple", "APPLE pie", "äpfel", "Äpfel", "banana", "", "Zürich", "zebra", "café", "cafe", "Ωmega",
              "ωmega", "Re: Re: Re: the same start a", "Re: Re: Re: the same start B", "Re: Re: Re: the same start" };
    const char* const undated[] = { "someday", "Someday", "later" };
    constexpr int kCount = 3 * 8192 + 101;
    std::vector<int64_t> moments(kCount); // by message number; -1: no date to read
    std::vector<QString> subjectOf(kCount), dateOf(kCount);
    TMailBuilder mail;
    for (int i = 0; i < kCount; ++i) {
        const char* subject = subjects[(i * 7) % std::size(subjects)];
        std::string date;
        if (i % 10 == 3) {
            date = undated[(i / 10) % std::size(undated)];
            moments[i] = -1;
        } else {
            moments[i] = 1167645600 + int64_t { (i * 37) % 5000 } * 60;
            date = QDateTime::fromSecsSinceEpoch(moments[i], QTimeZone::utc()).toString(Qt::RFC2822Date).toStdString();
        }
        subjectOf[i] = QString::fromUtf8(subject);
        dateOf[i] = QString::fromStdString(date);
        mail.Add(ListHeaders(date, "a@x", subject), "b\r\n");
    }
    Open(Dir.Write("Long", mail.Text()));
    ASSERT_EQ(List()->model()->rowCount(), kCount);

    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    const auto textOrder = [&collator](const QString& a, const QString& b, bool ascending) {
        const int result = collator.compare(a, b);
        return ascending ? result < 0 : result > 0;
    };
    const auto bySubject
        = [&](int a, int b, bool ascending) { return textOrder(subjectOf[a], subjectOf[b], ascending); };
    const auto byDate = [&](int a, int b, bool ascending) {
        if ((moments[a] < 0) != (moments[b] < 0))
            return moments[b] < 0;
        if (moments[a] < 0)
            return textOrder(dateOf[a], dateOf[b], ascending);
        return ascending ? moments[a] < moments[b] : moments[a] > moments[b];
    };
    const auto expectSorted = [&](int column, const auto& before) {
        std::vector<int> expected;
        for (const QString& caption : Captions())
            expected.push_back(caption.toInt());
        ClickHeader(column);
        const bool ascending = Form->SortState().Ascending;
        std::stable_sort(expected.begin(), expected.end(), [&](int a, int b) { return before(a, b, ascending); });
        QStringList captions;
        for (const int num : expected)
            captions << QString::number(num);
        EXPECT_EQ(Captions(), captions) << "column " << column << (ascending ? " ascending" : " descending");
    };
    expectSorted(TFoundEmailsModel::Subject, bySubject); // descending
    expectSorted(TFoundEmailsModel::Subject, bySubject); // ascending
    expectSorted(TFoundEmailsModel::Date, byDate); // descending, from the Subject's order
    expectSorted(TFoundEmailsModel::Date, byDate);
}

INSTANTIATE_TEST_SUITE_P(Locales, TSortTest, ::testing::Values("C", "en_US", "de_DE"));

TEST_F(TListCommandsTest, FirstClickOnItemNumSortsAscending)
{
    Open(Dir.Write("Inbox", TwelveMessages()));
    ClickHeader(TFoundEmailsModel::ItemNum);
    EXPECT_EQ(Captions(), Numbers({ 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11 }));
    EXPECT_TRUE(Form->SortState().Ascending);
    ClickHeader(TFoundEmailsModel::ItemNum);
    EXPECT_EQ(Captions(), Numbers({ 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0 }));
}

TEST_F(TListCommandsTest, SortStateOutlivesALoadWhoseRowsComeInFileOrder)
{
    Open(Dir.Write("Inbox", TwelveMessages()));
    ClickHeader(TFoundEmailsModel::Subject);
    ASSERT_EQ(Captions(), Numbers({ 0, 6, 4, 8, 2, 5, 9, 11, 1, 3, 7, 10 }));

    ClickNode(Form->FindFileNode((Dir.Path() / "Inbox").string())); // loads the file again
    EXPECT_EQ(Captions(), Numbers({ 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11 }));
    EXPECT_EQ(Form->SortState().Column, TFoundEmailsModel::Subject);
    EXPECT_FALSE(Form->SortState().Ascending);

    // The same column as before the load: the direction turns.
    ClickHeader(TFoundEmailsModel::Subject);
    EXPECT_EQ(Captions(), Numbers({ 1, 3, 7, 10, 2, 5, 9, 11, 4, 8, 0, 6 }));
}

TEST_F(TListCommandsTest, HeaderClickOnAnEmptyListOnlyTurnsTheDirection)
{
    ClickHeader(TFoundEmailsModel::ItemNum);
    EXPECT_TRUE(Form->SortState().Ascending);
    EXPECT_EQ(List()->model()->rowCount(), 0);
    EXPECT_TRUE(Dialogs.Errors.empty());
}

TEST_F(TListCommandsTest, QuickSelectAllAndDeselectAllChangeEveryRowAtOnce)
{
    Open(Dir.Write("Inbox", TwelveMessages()));
    ClickCheckBox(5);
    ClickRow(3);
    ASSERT_EQ(Preview(), PreviewOf(3));
    QSignalSpy changes(List()->model(), &QAbstractItemModel::dataChanged);

    ClickButton("sbSelectAll");
    for (int row = 0; row < 12; ++row)
        EXPECT_TRUE(Checked(row)) << row;
    ClickButton("sbDeselectAll");
    for (int row = 0; row < 12; ++row)
        EXPECT_FALSE(Checked(row)) << row;

    // One change for the whole column each time, not one per row.
    ASSERT_EQ(changes.size(), 2);
    for (const QList<QVariant>& change : changes) {
        EXPECT_EQ(change[0].toModelIndex(), Index(0));
        EXPECT_EQ(change[1].toModelIndex(), Index(11));
    }
    EXPECT_EQ(SelectedRow(), 3);
    EXPECT_EQ(Preview(), PreviewOf(3));
}

TEST_F(TListCommandsTest, QuickSelectAllOnAnEmptyListDoesNothing)
{
    QSignalSpy changes(List()->model(), &QAbstractItemModel::dataChanged);
    ClickButton("sbSelectAll");
    ClickButton("sbDeselectAll");
    EXPECT_EQ(changes.size(), 0);
    EXPECT_TRUE(Dialogs.Errors.empty());
}

TEST_F(TListCommandsTest, PreviewShowsTheSelectedRowsMessageWhateverTheOrder)
{
    Open(Dir.Write("Inbox", TwelveMessages()));
    ClickHeader(TFoundEmailsModel::Subject);
    ASSERT_EQ(Captions()[2], "4");
    ClickRow(2);
    EXPECT_EQ(Preview(), PreviewOf(4));

    // The selection stays with its message through a sort.
    ClickHeader(TFoundEmailsModel::ItemNum);
    ASSERT_EQ(Captions()[7], "4");
    EXPECT_EQ(SelectedRow(), 7);
    EXPECT_EQ(Preview(), PreviewOf(4));

    // A click that only toggles a check box leaves the selection, and the preview still shows
    // the selected row.
    ClickCheckBox(2);
    EXPECT_TRUE(Checked(2));
    EXPECT_EQ(SelectedRow(), 7);
    EXPECT_EQ(Preview(), PreviewOf(4));
}

TEST_F(TListCommandsTest, ClickWithNoRowSelectedLeavesThePreview)
{
    Open(Dir.Write("Inbox", TwelveMessages()));
    List()->selectionModel()->clear();
    SourceBox()->setPlainText("typed");
    ClickCheckBox(3);
    ASSERT_TRUE(Checked(3));
    ASSERT_EQ(SelectedRow(), -1);
    EXPECT_EQ(SourceBox()->toPlainText(), "typed");
}

TEST_F(TListCommandsTest, MessageWhoseHeaderBlockNeverClosedPreviewsEmpty)
{
    // The first message's headers run into the second separator line.
    Open(FixturePath("unclosed-header-block.mbox"));
    ASSERT_EQ(Form->Emails().size(), 2u);
    ClickRow(1);
    EXPECT_EQ(Preview(), "\nbody\n");
    ClickRow(0);
    EXPECT_EQ(Preview(), "");
    EXPECT_TRUE(Dialogs.Errors.empty());
}

TEST_F(TListCommandsTest, MailFileDeletedSinceShowsTheOpenErrorWithTheTextBoxEmpty)
{
    const std::string path = Dir.Write("Inbox", TwelveMessages());
    Open(path);
    ClickRow(1);
    ASSERT_EQ(Preview(), PreviewOf(1));

    std::filesystem::remove(path);
    ClickRow(2);
    ASSERT_EQ(Dialogs.Errors.size(), 1u);
    EXPECT_EQ(Dialogs.Errors[0].Caption, "Quillmend");
    EXPECT_TRUE(Dialogs.Errors[0].Text.startsWith("Cannot open file \"" + QString::fromStdString(path) + "\". "))
        << Dialogs.Errors[0].Text.toStdString();
    EXPECT_EQ(Preview(), "");
    EXPECT_TRUE(Form->isEnabled());
}

// Body text of Size bytes in CR LF lines of 64 bytes, the first one shorter.
std::string Lines(int64_t Size)
{
    std::string text(static_cast<size_t>(Size % 64 - 2), 'x');
    text += "\r\n";
    const std::string line = std::string(62, 'x') + "\r\n";
    while (static_cast<int64_t>(text.size()) < Size)
        text += line;
    return text;
}

// What the text box shows of the first Size bytes of a body.
QString Shown(const std::string& Body, int64_t Size)
{
    return QString::fromLatin1(Body.data(), static_cast<qsizetype>(Size)).replace("\r\n", "\n");
}

TEST_F(TListCommandsTest, BodyOverTheLimitShowsItsStartAndHowMuchIsNotShown)
{
    // Bodies of exactly the limit and of 1,000 bytes more; each starts with the CR LF of the
    // empty line that closes its header block.
    const int64_t limit = kPreviewLimit;
    const std::string exact = Lines(limit - 2);
    const std::string over = Lines(limit + 998);
    Open(Dir.Write("Large",
        TMailBuilder().Add(ListHeaders("d", "f", "exact"), exact).Add(ListHeaders("d", "f", "over"), over).Text()));
    ASSERT_EQ(Form->Emails().size(), 2u);

    ClickRow(0);
    EXPECT_TRUE(Preview() == Shown("\r\n" + exact, limit)) << "the whole body, no note";

    ClickRow(1);
    const QString preview = Preview();
    const qsizetype noteStart = preview.lastIndexOf('\n') + 1;
    EXPECT_TRUE(preview.left(noteStart) == Shown("\r\n" + over, limit) + "\n") << "the first 16 MiB, then a line";
    EXPECT_TRUE(QRegularExpression("^\\[\\.\\.\\. 1,?000 more bytes not shown; the export writes the whole message\\]$")
                    .match(preview.mid(noteStart))
                    .hasMatch())
        << preview.mid(noteStart).toStdString();
}

TEST_F(TListCommandsTest, OverlongLinesAreShownBrokenAtTheLineLimit)
{
    const int limit = static_cast<int>(kPreviewLineLimit);
    const std::string exact(static_cast<size_t>(limit), 'e');
    const std::string longer(static_cast<size_t>(2 * limit + 10), 'x');
    Open(Dir.Write(
        "Long", TMailBuilder().Add(ListHeaders("d", "f", "s"), exact + "\r\n" + longer + "\r\nshort\r\n").Text()));
    ClickRow(0);
    const QString x(limit, 'x');
    EXPECT_TRUE(Preview() == "\n" + QString(limit, 'e') + "\n" + x + "\n" + x + "\nxxxxxxxxxx\nshort\n");
}

} // namespace

} // namespace quillmend
