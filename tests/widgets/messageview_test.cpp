#include "mailbox/emailparser.h"
#include "mailbox/messagecheck.h"
#include "mailbox/messagefolder.h"
#include "mime/messageparts.h"
#include "support/exportsupport.h"
#include "support/tempdir.h"
#include "widgets/messageview.h"
#include "widgets/previewtext.h"

#include <QHostAddress>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTcpServer>
#include <filesystem>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace quillmend {

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

class TFakeDialogs : public IMessageViewDialogs {
public:
    QString SaveFileName(QWidget*, const QString&, const QString&) override { return SavePath; }
    QString SelectFolder(QWidget*, const QString&, const QString&) override { return Folder; }
    void ShowMessage(QWidget*, const QString&, const QString& Text, bool Error) override
    {
        (Error ? Errors : Notes) << Text;
    }
    void OpenUrl(const QUrl& Url) override { Opened << Url; }
    bool ShowResult(QWidget* Parent, const QString& Caption, const QString& Text, bool Error) override
    {
        ++Results;
        ShowMessage(Parent, Caption, Text, Error);
        return OpenFolder;
    }

    QString SavePath, Folder;
    int Results = 0; // boxes that offered to open the folder
    bool OpenFolder = false; // the answer to them
    QStringList Errors, Notes;
    QList<QUrl> Opened;
};

// A mail file and its index, as the window holds them.
struct TMailFile {
    explicit TMailFile(const std::string& Path)
        : File(std::make_shared<const TReadOnlyFile>(Path))
        , Emails(TEmailParser().ParseFile(*File))
    {
    }
    std::shared_ptr<const TReadOnlyFile> File;
    TEmailArray Emails;
};

class MessageView : public ::testing::Test {
protected:
    TFakeDialogs Dialogs;
    TMessageView View { Dialogs };
    TTempDir Dir;

    // Shows the only message of the mail file at Path and waits until it is on show.
    void Show(const TMailFile& Mail)
    {
        QSignalSpy shown(&View, &TMessageView::MessageShown);
        View.ShowMessage(Mail.File, Mail.Emails.at(0));
        ASSERT_TRUE(shown.wait(20000));
    }
    template <class T> T* Child(const char* Name) { return View.findChild<T*>(QString::fromLatin1(Name)); }
    QString Plain() { return Child<QPlainTextEdit>("txtPlain")->toPlainText(); }
};

} // namespace

TEST_F(MessageView, OpensOnTheDecodedMessageAndShowsTheWholeRawMessageUnderSource)
{
    const TMailFile mail(FixturePath("multipart-alternative.mbox"));
    Show(mail);
    ASSERT_EQ(View.Tabs()->count(), 2);
    EXPECT_EQ(View.Tabs()->tabText(0), "Message");
    EXPECT_EQ(View.Tabs()->tabText(1), "Source");
    EXPECT_EQ(View.Tabs()->currentIndex(), 0);
    EXPECT_THAT(Child<QLabel>("lblHeaders")->text().toStdString(), HasSubstr("Jürgen &lt;j@example.org&gt;"));
    // The date in the user's zone and locale (here UTC, C), the header's text in the tooltip.
    EXPECT_THAT(Child<QLabel>("lblHeaders")->text().toStdString(), HasSubstr("<b>Date:</b> 2007-01-01 10:00<br>"));
    EXPECT_EQ(Child<QLabel>("lblHeaders")->toolTip(), "Date: Mon, 1 Jan 2007 10:00:00 +0000");
    EXPECT_EQ(Plain(), "Hallo Anna, schöne Grüße.");

    EXPECT_TRUE(Child<QPlainTextEdit>("txtSource")->toPlainText().isEmpty()) << "read only when shown";
    View.Tabs()->setCurrentIndex(1);
    const QString source = Child<QPlainTextEdit>("txtSource")->toPlainText();
    // The message as the file holds it from the header block on, the separator line left out;
    // the text box keeps no CR.
    std::string file = ReadWholeFile(FixturePath("multipart-alternative.mbox"));
    file.erase(0, file.find('\n') + 1);
    std::erase(file, '\r');
    EXPECT_EQ(source.toStdString(), file);
    EXPECT_THAT(source.toStdString(), HasSubstr("Subject: =?"));
    EXPECT_THAT(source.toStdString(), HasSubstr("sch=C3=B6ne"));
}

// A message stored as a file of its own (a per-message folder's, or one found on a disk) has no
// separator line: its first header field is shown above the text and in the source like the rest.
TEST_F(MessageView, AMessageWithoutASeparatorLineShowsItsFirstHeaderField)
{
    const std::string text = "Subject: First field\r\nFrom: Ann <ann@example.org>\r\n\r\nthe body\r\n";
    const auto file = std::make_shared<const TReadOnlyFile>(Dir.Write("1700000000.1.host:2,S", text));
    QSignalSpy shown(&View, &TMessageView::MessageShown);
    View.ShowMessage(file, ReadMessageFile(*file));
    ASSERT_TRUE(shown.wait(20000));
    EXPECT_THAT(Child<QLabel>("lblHeaders")->text().toStdString(), HasSubstr("First field"));
    EXPECT_THAT(Plain().toStdString(), HasSubstr("the body"));
    View.Tabs()->setCurrentIndex(1);
    std::string source = text;
    std::erase(source, '\r');
    EXPECT_EQ(Child<QPlainTextEdit>("txtSource")->toPlainText().toStdString(), source);
}

TEST_F(MessageView, TheNewestRequestWins)
{
    // A message that takes the worker a while, then two small ones asked for after it.
    std::string big = "From - x\r\nSubject: big\r\n\r\n";
    while (big.size() < (size_t { 30 } << 20))
        big += "big message line, big message line, big message line, big message line\r\n";
    const TMailFile slow(Dir.Write("big", big));
    const TMailFile second(FixturePath("base64-iso-8859-1-text.mbox"));
    const TMailFile third(FixturePath("multipart-alternative.mbox"));

    QSignalSpy shown(&View, &TMessageView::MessageShown);
    View.ShowMessage(slow.File, slow.Emails[0]);
    View.ShowMessage(second.File, second.Emails[0]);
    ASSERT_TRUE(shown.wait(20000));
    EXPECT_THAT(Plain().toStdString(), HasSubstr("Grüße aus München"));
    // The worker takes requests in order: once the third is on show, any result for the
    // first has come back too, and was dropped.
    View.ShowMessage(third.File, third.Emails[0]);
    ASSERT_TRUE(shown.wait(20000));
    EXPECT_EQ(shown.count(), 2);
    EXPECT_EQ(Plain(), "Hallo Anna, schöne Grüße.");

    View.Clear();
    EXPECT_TRUE(Plain().isEmpty());
    EXPECT_EQ(View.Parts(), nullptr);
}

TEST_F(MessageView, HtmlLoadsNothingRemoteAndOpensLinksOnlyWhenClicked)
{
    QTcpServer server;
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
    std::string html = ReadWholeFile(FixturePath("html-only-with-remote-image.mbox"));
    for (size_t at; (at = html.find("PORT")) != std::string::npos;)
        html.replace(at, 4, std::to_string(server.serverPort()));
    const TMailFile mail(Dir.Write("html", html));
    View.resize(800, 600);
    View.show();
    Show(mail);
    View.grab(); // lays out and paints the text, images included
    QCoreApplication::processEvents();

    auto* browser = Child<TMessageBrowser>("txtHtml");
    ASSERT_TRUE(browser->isVisible());
    EXPECT_THAT(browser->toPlainText().toStdString(), HasSubstr("Newsletter"));
    EXPECT_FALSE(server.waitForNewConnection(200)) << "something was fetched from the network";
    EXPECT_TRUE(Child<QLabel>("lblRemoteNote")->isVisible());
    EXPECT_TRUE(browser->loadResource(QTextDocument::ImageResource, QUrl("file:///etc/hostname")).isNull());

    EXPECT_THAT(Dialogs.Opened, IsEmpty());
    emit browser->anchorClicked(QUrl("https://example.org/more"));
    EXPECT_THAT(Dialogs.Opened, ElementsAre(QUrl("https://example.org/more")));
}

TEST_F(MessageView, HtmlResolvesTheMessagesOwnParts)
{
    const TMailFile mail(Dir.Write("related",
        "From - x\r\nSubject: logo\r\nMIME-Version: 1.0\r\n"
        "Content-Type: multipart/related; boundary=\"r\"\r\n\r\n"
        "--r\r\nContent-Type: text/html\r\n\r\n<img src=\"cid:logo@example.org\">\r\n"
        "--r\r\nContent-Type: image/png\r\nContent-ID: <logo@example.org>\r\n"
        "Content-Transfer-Encoding: base64\r\n\r\naW1hZ2UgYnl0ZXM=\r\n--r--\r\n"));
    Show(mail);
    auto* browser = Child<TMessageBrowser>("txtHtml");
    EXPECT_EQ(
        browser->loadResource(QTextDocument::ImageResource, QUrl("cid:logo@example.org")).toByteArray(), "image bytes");
    EXPECT_TRUE(
        browser->loadResource(QTextDocument::ImageResource, QUrl("cid:other@example.org")).toByteArray().isEmpty());
    EXPECT_EQ(
        browser->loadResource(QTextDocument::ImageResource, QUrl("data:text/plain;base64,aGk=")).toByteArray(), "hi");
    EXPECT_FALSE(Child<QLabel>("lblRemoteNote")->isVisibleTo(&View));
}

TEST_F(MessageView, SaveAsAndSaveAllWriteSanitisedNamesWithoutOverwriting)
{
    const TMailFile mail(FixturePath("attachment-names-traversal-and-rfc2231.mbox"));
    Show(mail);
    Dir.Write("out/x", "the user's own x");
    const QString folder = QString::fromStdString((Dir.Path() / "out").string());

    Dialogs.SavePath = folder + "/x"; // the first attachment, under a name that is taken
    Child<QPushButton>("btnSaveAs")->click();
    Dialogs.Folder = folder;
    Dialogs.OpenFolder = true;
    Child<QPushButton>("btnSaveAll")->click();

    EXPECT_THAT(Dialogs.Errors, IsEmpty());
    ASSERT_EQ(Dialogs.Notes.size(), 2) << "the user is told the name was taken, then what Save All did";
    EXPECT_THAT(Dialogs.Notes[0].toStdString(), HasSubstr("x (2)"));
    EXPECT_EQ(Dialogs.Notes[1],
        QString("2 of 3 attachments were saved to \"%1\".\n\n1 attachment was already in the folder with the same "
                "contents, so it was skipped.")
            .arg(folder));
    EXPECT_EQ(Dialogs.Results, 1);
    EXPECT_EQ(Dialogs.Opened, QList<QUrl> { QUrl::fromLocalFile(folder) });
    // Save All finds the first attachment already saved as "x (2)" with the same bytes: kept once.
    EXPECT_THAT(FolderEntries(Dir.Path() / "out"), ElementsAre("attachment-3.pdf", "x", "x (2)", "Übersicht März.txt"));
    EXPECT_EQ(ReadWholeFile((Dir.Path() / "out" / "x").string()), "the user's own x");
    EXPECT_EQ(ReadWholeFile((Dir.Path() / "out" / "x (2)").string()), "escape attempt");
}

TEST_F(MessageView, AttachmentsOfAMessageRewrittenSinceItWasShownAreNotWritten)
{
    // The message on show, then its header block rewritten in place (the same file, other bytes):
    // what the attachments would be read from is no longer the message listed.
    std::string text = ReadWholeFile(FixturePath("nested-multipart-with-attachments.mbox"));
    const std::string path = Dir.Write("Inbox", text);
    const TMailFile mail(path);
    Show(mail);
    ASSERT_FALSE(View.Parts()->Attachments.empty());
    text.replace(text.find("Subject: Report"), 15, "Subject: Rxport");
    Dir.Write("Inbox", text);
    QSignalSpy refused(&View, &TMessageView::MessageRefused);
    const QString folder = QString::fromStdString((Dir.Path() / "out").string());
    std::filesystem::create_directory(Dir.Path() / "out");

    Dialogs.Folder = folder;
    Child<QPushButton>("btnSaveAll")->click();

    EXPECT_THAT(FolderEntries(Dir.Path() / "out"), IsEmpty());
    ASSERT_EQ(Dialogs.Errors.size(), 1);
    EXPECT_THAT(Dialogs.Errors[0].toStdString(), HasSubstr("could not be saved")) << Dialogs.Errors[0].toStdString();
    EXPECT_THAT(Dialogs.Errors[0].toStdString(), HasSubstr(MailFileChangedText));
    ASSERT_EQ(refused.count(), 1);
    EXPECT_EQ(Child<QLabel>("lblNote")->text(), MailFileChangedText);

    // Shown again (as a window does after a reload would not): Save As refuses it as well.
    View.ShowMessage(mail.File, mail.Emails.at(0));
    EXPECT_EQ(refused.count(), 2) << "the view refuses the rewritten message at once";
    EXPECT_EQ(Child<QPlainTextEdit>("txtPlain")->toPlainText(), "");
    EXPECT_THAT(FolderEntries(Dir.Path() / "out"), IsEmpty());
}

} // namespace quillmend
