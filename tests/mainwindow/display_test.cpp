// What the message list and the tree show: header values decoded and cut short, dates sorted by
// their moment, deleted messages marked, numbers in full, mail files by their folder names.

#include "windowfixture.h"

#include "mime/messageparts.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionViewItem>

namespace quillmend {

namespace {

class TDisplayTest : public TMainWindowFixture {
protected:
    void ClickHeader(int column) const { Form->SortByColumn(column); }
};

TEST_F(TDisplayTest, HeaderValuesShowDecodedFromEncodedWordsFoldsAndEightBitBytes)
{
    Open(FixturePath("encoded-folded-and-8bit-headers.mbox"));
    const QStringList subjects {
        "Hello Wörld", // UTF-8, B encoding
        "Café crème", // ISO-8859-1, Q encoding
        "Grüße aus Köln", // folded over two lines, two encoded words joined
        "Привет", // KOI8-R
        "Naïve résumé", // bare Windows-1252 bytes
        "Grüße", // bare UTF-8
    };
    EXPECT_EQ(Column(TFoundEmailsModel::Subject), subjects);
    EXPECT_EQ(Column(TFoundEmailsModel::From)[0], "Jürgen <j@example.org>");
    EXPECT_EQ(Column(TFoundEmailsModel::From)[4], "“Bob” <bob@example.org>");
    EXPECT_EQ(Index(2, TFoundEmailsModel::Subject).data(Qt::ToolTipRole).toString(), "Grüße aus Köln");
    // The index keeps the bytes as found.
    EXPECT_EQ(Form->Emails()[3].Subject, " =?KOI8-R?B?8NLJ18XU?=");

    // Sorting reads the shown text, not the encoded bytes (which all start "=?").
    ClickHeader(TFoundEmailsModel::Subject); // descending
    ClickHeader(TFoundEmailsModel::Subject); // ascending
    EXPECT_EQ(Captions(), QStringList({ "1", "5", "2", "0", "4", "3" }));
}

TEST_F(TDisplayTest, LongValuesAreCutWithAnEllipsisAndTheirTooltipsShowMore)
{
    std::string words; // 2 MiB of words
    while (words.size() < (size_t { 2 } << 20))
        words += "word ";
    const std::string token(200000, 'x'); // no white space to cut at
    Open(Dir.Write("Long",
        TMailBuilder()
            .Add(ListHeaders("d", "f", words), "a\r\n")
            .Add(ListHeaders("d", "f", token), "b\r\n")
            .Add(ListHeaders("d", "f", std::string(1000, 'y')), "c\r\n")
            .Text()));
    const QString ellipsis(QChar(0x2026));
    const QString shownWords = Index(0, TFoundEmailsModel::Subject).data().toString();
    EXPECT_EQ(shownWords, QString::fromStdString(words.substr(0, 1000)) + ellipsis);
    EXPECT_EQ(Index(0, TFoundEmailsModel::Subject).data(Qt::ToolTipRole).toString(),
        QString::fromStdString(words.substr(0, 4000)) + ellipsis);
    EXPECT_EQ(Index(1, TFoundEmailsModel::Subject).data().toString(), QString(1000, 'x') + ellipsis);
    EXPECT_EQ(Index(1, TFoundEmailsModel::Subject).data(Qt::ToolTipRole).toString(), QString(4000, 'x') + ellipsis);
    // A value of exactly the limit is shown whole.
    EXPECT_EQ(Index(2, TFoundEmailsModel::Subject).data().toString(), QString(1000, 'y'));
}

TEST_F(TDisplayTest, DatesSortByTheirMomentAcrossTimeZonesWithUnreadableDatesLastBothWays)
{
    Open(FixturePath("dates-across-time-zones.mbox"));
    // 0: 10:00 UTC; 1: 11:00 +0200 (09:00 UTC); 2: 23:30 -0500 the day before (04:30 UTC);
    // 3: "not a date"; 4: September 2023; 5: no Date; 6: 2019 PST; 7: 09:00 UTC, as 1.
    ClickHeader(TFoundEmailsModel::Date);
    ASSERT_FALSE(Form->SortState().Ascending);
    EXPECT_EQ(Captions(), QStringList({ "0", "1", "7", "2", "4", "6", "3", "5" }));
    ClickHeader(TFoundEmailsModel::Date);
    EXPECT_EQ(Captions(), QStringList({ "6", "4", "2", "1", "7", "0", "5", "3" }));
}

TEST_F(TDisplayTest, DeletedMessagesAreMarkedSortTogetherAndCanBeListedAlone)
{
    // 1 and 4 are expunged, 2 is deleted on the IMAP server; 5 has a malformed status and an
    // unrelated second status flag. Bodies 0, 2 and 4 hold "needle".
    Open(FixturePath("deleted-and-server-deleted.mbox"));
    EXPECT_EQ(Column(TFoundEmailsModel::Status), QStringList({ "", "Deleted", "Deleted", "", "Deleted", "" }));
    const QIcon kept = Index(0).data(Qt::DecorationRole).value<QIcon>();
    const QIcon deleted = Index(1).data(Qt::DecorationRole).value<QIcon>();
    EXPECT_NE(kept.cacheKey(), deleted.cacheKey());
    EXPECT_TRUE(Index(1, TFoundEmailsModel::Subject).data(Qt::FontRole).value<QFont>().italic());
    EXPECT_FALSE(Index(0, TFoundEmailsModel::Subject).data(Qt::FontRole).isValid());

    ClickHeader(TFoundEmailsModel::Status); // descending: deleted first, in their order
    EXPECT_EQ(Captions(), QStringList({ "1", "2", "4", "0", "3", "5" }));

    auto* deletedOnly = Control<QCheckBox>("chkDeletedOnly");
    deletedOnly->click();
    EXPECT_EQ(Captions(), QStringList({ "1", "2", "4" }));
    // With the keyword: deleted and holding it.
    Control<QLineEdit>("txtFilter")->setText("NEEDLE");
    Click(Control<QPushButton>("btnApplyFilter"));
    EXPECT_EQ(Captions(), QStringList({ "2", "4" }));
    deletedOnly->click(); // still sorted by "Status"
    EXPECT_EQ(Captions(), QStringList({ "2", "4", "0" }));
    EXPECT_TRUE(Dialogs.Errors.empty());
}

TEST_F(TDisplayTest, ItemNumShowsSevenDigitNumbersInFull)
{
    Open(Dir.Write("Inbox", TMailBuilder().Add(ListHeaders("d", "f", "s"), "b\r\n").Text()));
    // The text part of the cell as the item delegate lays it out, for the widest number.
    QStyleOptionViewItem cell;
    cell.initFrom(List());
    cell.rect = List()->visualRect(Index(0));
    cell.features = QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDecoration
        | QStyleOptionViewItem::HasDisplay;
    cell.decorationSize = List()->iconSize();
    cell.text = "9999999";
    const QRect text = List()->style()->subElementRect(QStyle::SE_ItemViewItemText, &cell, List());
    const int margin = List()->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, List()) + 1;
    EXPECT_EQ(List()->fontMetrics().elidedText(cell.text, Qt::ElideRight, text.width() - 2 * margin), cell.text);
}

} // namespace

} // namespace quillmend

namespace quillmend {

namespace {

// In the smallest window the message's header lines show whole, wrapped or not, and a message's
// attachments stay in sight below its text: the text box gives way (it scrolls), and the list
// keeps a row.
TEST_F(TDisplayTest, TheHeaderLinesOfTheMessageShowWholeInTheSmallestWindow)
{
    THeaders headers = ListHeaders("Mon, 6 Jun 2014 16:01:00 +0100", "Ann <ann@example.org>",
        "A subject long enough to wrap at the smallest width of the window, " + std::string(40, 'x')
            + " and then some more words after it");
    headers.push_back({ "Cc", "Bob <bob@example.org>, Carol <carol@example.org>" });
    Form->resize(Form->minimumSize());
    QCoreApplication::processEvents();
    for (const std::string& path : { Dir.Write("Inbox", TMailBuilder().Add(headers, "a\r\nb\r\nc\r\nd\r\n").Text()),
             FixturePath("nested-multipart-with-attachments.mbox") }) {
        Open(path);
        QSignalSpy shown(Form->MessageView(), &TMessageView::MessageShown);
        ClickRow(0);
        ASSERT_TRUE(shown.wait(10000)) << path;
        QCoreApplication::processEvents();
        const auto* lines = Control<QLabel>("lblHeaders");
        EXPECT_GE(lines->height(), lines->heightForWidth(lines->width())) << path;
        EXPECT_GE(List()->viewport()->height(), List()->verticalHeader()->defaultSectionSize()) << path;
        // The attachments' list and their Save buttons stay in sight.
        if (Form->MessageView()->Parts()->Attachments.empty())
            continue;
        for (const QWidget* below : { static_cast<QWidget*>(Control<QTreeWidget>("lvAttachments")),
                 static_cast<QWidget*>(Control<QPushButton>("btnSaveAll")) })
            EXPECT_GE(below->height(),
                below->minimumHeight() > 0 ? below->minimumHeight() : below->minimumSizeHint().height())
                << below->objectName().toStdString();
    }
}

} // namespace

} // namespace quillmend
