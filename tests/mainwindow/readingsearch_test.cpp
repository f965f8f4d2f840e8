// Reading and finding messages in the window: the message view below the list (decoded text on
// "Message", the raw body on "Source"), the keyword matched by case folding in any alphabet, and
// the search of the decoded text with its progress window and Cancel.

#include "widgets/progressdialog.h"
#include "windowfixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTreeWidget>
#include <filesystem>

namespace quillmend {

namespace {

class TReadingSearchTest : public TMainWindowFixture {
protected:
    QCheckBox* Decoded() const { return Control<QCheckBox>("chkDecodedSearch"); }
    void Filter(const QString& keyword)
    {
        Control<QLineEdit>("txtFilter")->setText(keyword);
        Click(Control<QPushButton>("btnApplyFilter"));
    }
    void ClearFilter() const { Click(Control<QPushButton>("btnClearFilter")); }
    // Waits until the worker's parse of the current row is on show.
    void WaitForMessage() const
    {
        QSignalSpy shown(Form->MessageView(), &TMessageView::MessageShown);
        if (!Form->MessageView()->Parts()) {
            ASSERT_TRUE(shown.wait(10000));
        }
    }
};

// Latin-1 text in base64: "Grüße aus München" appears nowhere in the raw bytes.
constexpr const char* kBase64Munich = "R3L832UgYXVzIE38bmNoZW4NCg==\r\n";

THeaders Base64Latin1(const std::string& subject)
{
    THeaders headers = ListHeaders("Mon, 1 Jan 2007 00:00:00 +0000", "a@example.org", subject);
    headers.push_back({ "MIME-Version", "1.0" });
    headers.push_back({ "Content-Type", "text/plain; charset=ISO-8859-1" });
    headers.push_back({ "Content-Transfer-Encoding", "base64" });
    return headers;
}

TEST_F(TReadingSearchTest, MessageTabShowsTheDecodedTextAndSourceTheRawBody)
{
    Open(FixturePath("quoted-printable-soft-break-in-keyword.mbox"));
    ClickRow(0);
    EXPECT_EQ(Form->MessageView()->Tabs()->currentIndex(), 0) << "\"Message\" is shown first";
    WaitForMessage();
    EXPECT_EQ(Control<QPlainTextEdit>("txtPlain")->toPlainText(),
        "Dear Mr Müller, the keyword is cut by a soft line break: recovery.\n");
    EXPECT_TRUE(Control<QLabel>("lblHeaders")->text().contains("Soft line break"));
    EXPECT_EQ(Preview(), "\nDear Mr M=C3=BCl=\nler, the keyword is cut by a soft line break: recov=\nery.\n");

    // No row current: nothing shown on either tab.
    List()->setCurrentIndex(QModelIndex());
    EXPECT_EQ(Preview(), "");
    EXPECT_EQ(Control<QPlainTextEdit>("txtPlain")->toPlainText(), "");
}

TEST_F(TReadingSearchTest, AttachmentsAreSavedThroughTheWindowsDialogs)
{
    Open(FixturePath("nested-multipart-with-attachments.mbox"));
    ClickRow(0);
    WaitForMessage();
    QCoreApplication::processEvents(); // lays out the attachment list, shown with the message
    auto* attachments = Control<QTreeWidget>("lvAttachments");
    const QList<QTreeWidgetItem*> report = attachments->findItems("report.pdf", Qt::MatchExactly);
    ASSERT_EQ(report.size(), 1);
    attachments->setCurrentItem(report[0]);
    // At the window's first size the buttons stand whole below the message's text.
    EXPECT_EQ(Control<QPushButton>("btnSaveAs")->height(), Control<QPushButton>("btnSaveAs")->sizeHint().height());

    const std::string saved = (Dir.Path() / "saved.pdf").string();
    Dialogs.SaveFileAnswers.push_back(QString::fromStdString(saved));
    Click(Control<QPushButton>("btnSaveAs"));
    ASSERT_EQ(Dialogs.SaveFileRequests.size(), 1u);
    EXPECT_TRUE(Dialogs.SaveFileRequests[0].endsWith("/report.pdf")) << Dialogs.SaveFileRequests[0].toStdString();
    EXPECT_EQ(ReadWholeFile(saved).substr(0, 8), "%PDF-1.4");

    const std::filesystem::path folder = Dir.Path() / "all";
    std::filesystem::create_directory(folder);
    Dialogs.FolderAnswers.push_back(folder.string());
    Click(Control<QPushButton>("btnSaveAll"));
    EXPECT_EQ(ReadWholeFile((folder / "report.pdf").string()), ReadWholeFile(saved));
    EXPECT_TRUE(Dialogs.Errors.empty());
}

TEST_F(TReadingSearchTest, KeywordMatchesLettersOfAnyAlphabetInAnyCase)
{
    const THeaders h = ListHeaders("d", "f", "s");
    Open(Dir.Write("Inbox",
        TMailBuilder()
            .Add(h, "Grüße an Herrn Müller\r\n")
            .Add(h, "Η σοφία των αρχαίων\r\n")
            .Add(h, "Mueller and Sophia, spelt otherwise\r\n")
            .Add(h, "ΜΎΛΛΕΡ ΣΟΦΊΑ\r\n")
            .Text()));
    const struct {
        const char* Keyword;
        QStringList Rows;
    } cases[] = {
        { "MÜLLER", { "0" } },
        { "ΣΟΦΊΑ", { "1", "3" } },
        { "σοφία", { "1", "3" } },
        { "müller", { "0" } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Keyword);
        Filter(QString::fromUtf8(c.Keyword));
        EXPECT_EQ(Captions(), c.Rows);
        ClearFilter();
    }
    EXPECT_TRUE(Dialogs.Errors.empty());
}

TEST_F(TReadingSearchTest, DecodedSearchFindsAWordOnlyInBase64AndIsRemembered)
{
    Open(Dir.Write("Inbox",
        TMailBuilder()
            .Add(Base64Latin1("one"), kBase64Munich)
            .Add(ListHeaders("d", "f", "plain"), "Greetings from Munich\r\n")
            .Add(Base64Latin1("three"), kBase64Munich)
            .Text()));
    EXPECT_FALSE(Decoded()->isChecked()) << "off by default";
    Filter("MÜNCHEN");
    EXPECT_EQ(Captions(), QStringList()) << "the raw bytes hold no such word";
    ClearFilter();

    Decoded()->click();
    Filter("MÜNCHEN");
    EXPECT_EQ(Captions(), QStringList({ "0", "2" }));
    EXPECT_FALSE(Decoded()->isEnabled()) << "locked while the filter is applied, like the keyword";
    EXPECT_TRUE(Dialogs.Errors.empty());
    ClearFilter();
    EXPECT_TRUE(Decoded()->isEnabled());

    // Kept for the next start.
    Form->close();
    Form = std::make_unique<TMainWindow>(Dialogs);
    EXPECT_TRUE(Decoded()->isChecked());
}

// A message with more parts than the decoded search takes cannot be searched whole: a match in
// what was skipped would be missed, and the status bar says how many such messages there were.
TEST_F(TReadingSearchTest, DecodedSearchSaysHowManyMessagesItCouldNotSearchWhole)
{
    std::string manyParts = "--b\r\n\r\nx\r\n";
    for (int i = 0; i < 10'050; ++i)
        manyParts += "--b\r\n\r\n\r\n";
    manyParts += "--b--\r\n";
    THeaders multipart = ListHeaders("d", "f", "parts");
    multipart.push_back({ "MIME-Version", "1.0" });
    multipart.push_back({ "Content-Type", "multipart/mixed; boundary=b" });
    Open(Dir.Write("Inbox",
        TMailBuilder()
            .Add(Base64Latin1("one"), kBase64Munich)
            .Add(multipart, manyParts)
            .Add(multipart, manyParts)
            .Text()));
    Filter("MÜNCHEN");
    EXPECT_FALSE(Form->StatusText().contains("searched whole")) << "the raw search reads every byte";
    ClearFilter();

    Decoded()->click();
    Filter("MÜNCHEN");
    EXPECT_EQ(Captions(), QStringList({ "0" }));
    EXPECT_TRUE(Form->StatusText().contains(
        "2 messages could not be searched whole (too many parts or header lines): a match there may be missed"))
        << Form->StatusText().toStdString();
    ClearFilter();
    EXPECT_FALSE(Form->StatusText().contains("searched whole")) << Form->StatusText().toStdString();
}

TEST_F(TReadingSearchTest, CancelledDecodedSearchKeepsTheMatchesFoundSoFar)
{
    TMailBuilder mail;
    for (int i = 0; i < 6; ++i)
        mail.Add(Base64Latin1("m" + std::to_string(i)), kBase64Munich);
    Open(Dir.Write("Inbox", mail.Text()));
    Decoded()->click();
    // Cancel is pressed as soon as the first match is listed.
    int cancels = 0;
    const QMetaObject::Connection cancel
        = QObject::connect(List()->model(), &QAbstractItemModel::rowsInserted, [&cancels] {
              for (QWidget* window : QApplication::topLevelWidgets())
                  if (auto* progress = qobject_cast<TProgressDialog*>(window); progress && progress->isVisible()) {
                      progress->findChild<QPushButton*>("btnCancel")->click();
                      ++cancels;
                  }
          });
    Filter("münchen");
    QObject::disconnect(cancel);

    ASSERT_EQ(cancels, 1) << "the search showed its progress window with Cancel";
    EXPECT_EQ(Captions(), QStringList({ "0" }));
    EXPECT_TRUE(Form->FilterOn());
    EXPECT_TRUE(Form->StatusText().contains("Decoded search cancelled after 1 of 6 messages"))
        << Form->StatusText().toStdString();
    EXPECT_TRUE(Form->isEnabled());
    EXPECT_TRUE(Dialogs.Errors.empty());
}

} // namespace

} // namespace quillmend
