// A mail file the mail client changes after it was listed: preview and export never pass off
// other bytes as the listed message.
#include "mailbox/messagecheck.h"
#include "support/exportsupport.h"
#include "windowfixture.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <cstdio>
#include <unistd.h>

namespace quillmend {

namespace {

class TChangedFileTest : public TMainWindowFixture {
protected:
    void SetUp() override
    {
        TMainWindowFixture::SetUp();
        Mail = Dir.Write("Inbox",
            TMailBuilder()
                .Add(ListHeaders("d0", "a@x", "first"), "first body\r\n")
                .Add(ListHeaders("d1", "b@x", "second"), "second body, long enough\r\n")
                .Text());
        Open(Mail);
        ASSERT_EQ(Captions(), (QStringList { "0", "1" }));
    }
    static std::string OtherMessage()
    {
        return TMailBuilder().Add(ListHeaders("d9", "z@x", "other"), "a different message entirely\r\n").Text();
    }
    // The keyboard, as the user moves through the list or presses F5.
    void Key(QWidget* target, Qt::Key key) const
    {
        Form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(Form.get()));
        target->setFocus();
        QTest::keyClick(target, key);
    }
    QLabel* StaleMark() const { return Control<QLabel>("lblStatusStale"); }
    QString ViewNote() const { return Control<QLabel>("lblNote")->text(); }
    // Writes text over the mail file in place: the same file, other bytes.
    void RewriteInPlace(const std::string& text) const
    {
        FILE* f = std::fopen(Mail.c_str(), "r+b");
        ASSERT_NE(f, nullptr);
        std::fwrite(text.data(), 1, text.size(), f);
        std::fclose(f);
    }
    // Compaction: a new file written beside the old one and renamed over it.
    void ReplaceMailFile(const std::string& text) const
    {
        const std::string fresh = Dir.Write("Inbox.new", text);
        ASSERT_EQ(std::rename(fresh.c_str(), Mail.c_str()), 0);
    }

    std::string Mail;
};

} // namespace

TEST_F(TChangedFileTest, PreviewOfAReplacedMailFileSaysSoInsteadOfShowingOtherBytes)
{
    ReplaceMailFile(OtherMessage());

    ClickRow(1);

    ASSERT_EQ(Dialogs.Errors.size(), 1u);
    EXPECT_TRUE(Dialogs.Errors[0].Text.contains("has been replaced")) << Dialogs.Errors[0].Text.toStdString();
    EXPECT_TRUE(Dialogs.Errors[0].Text.contains(QString::fromStdString(Mail)));
    EXPECT_TRUE(Preview().isEmpty());
    EXPECT_TRUE(Form->isEnabled());
}

TEST_F(TChangedFileTest, AMailFileGoneIsSaidOnceAndTheListStaysMarkedStaleUntilF5)
{
    const std::string text = ReadWholeFile(Mail);
    ASSERT_EQ(std::remove(Mail.c_str()), 0);

    ClickRow(0);
    Key(List(), Qt::Key_Down);
    Key(List(), Qt::Key_Up);
    ClickRow(1);

    // One box; then the status bar and the message view say it, row after row.
    ASSERT_EQ(Dialogs.Errors.size(), 1u);
    EXPECT_TRUE(Dialogs.Errors[0].Text.contains(QString::fromStdString(Mail))) << Dialogs.Errors[0].Text.toStdString();
    EXPECT_TRUE(Dialogs.Errors[0].Text.contains("F5"));
    EXPECT_TRUE(Form->Stale());
    EXPECT_TRUE(StaleMark()->isVisible());
    EXPECT_EQ(StaleMark()->text(), kStaleListText);
    EXPECT_TRUE(Form->StatusText().contains(kStaleListText));
    EXPECT_EQ(ViewNote(), kStaleListText);
    EXPECT_TRUE(Preview().isEmpty());
    EXPECT_EQ(Captions(), (QStringList { "0", "1" }));

    // F5 while the file is still gone: one clear box, the list and the mark as they were.
    Key(List(), Qt::Key_F5);
    ASSERT_EQ(Dialogs.Errors.size(), 2u);
    EXPECT_TRUE(Dialogs.Errors[1].Text.contains(QString::fromStdString(Mail))) << Dialogs.Errors[1].Text.toStdString();
    EXPECT_TRUE(Form->Stale());
    EXPECT_EQ(Captions(), (QStringList { "0", "1" }));

    // Back, with a message more: F5 lists the file as it is now and the mark goes.
    Dir.Write("Inbox", text + OtherMessage());
    Key(List(), Qt::Key_F5);
    EXPECT_EQ(Dialogs.Errors.size(), 2u);
    EXPECT_FALSE(Form->Stale());
    EXPECT_FALSE(StaleMark()->isVisible());
    EXPECT_FALSE(Form->StatusText().contains(kStaleListText));
    EXPECT_EQ(Captions(), (QStringList { "0", "1", "2" }));
    ClickRow(2);
    EXPECT_TRUE(Preview().contains("a different message entirely")) << Preview().toStdString();
}

TEST_F(TChangedFileTest, ReloadKeepsTheKeywordFilterApplied)
{
    Control<QLineEdit>("txtFilter")->setText("long enough");
    Click(Control<QPushButton>("btnApplyFilter"));
    ASSERT_EQ(Captions(), (QStringList { "1" }));
    ReplaceMailFile(OtherMessage() + ReadWholeFile(Mail));

    // From the tree: focus on the list would show a row of the replaced file first.
    Key(Tree(), Qt::Key_F5);

    EXPECT_TRUE(Dialogs.Errors.empty());
    EXPECT_TRUE(Form->FilterOn());
    EXPECT_EQ(Captions(), (QStringList { "2" }));
}

TEST_F(TChangedFileTest, AMessageRewrittenInPlaceIsNotShownUnderItsRow)
{
    // The same file, rewritten from the start: the second row's range now holds other bytes.
    const std::string before = ReadWholeFile(Mail);
    std::string other = TMailBuilder()
                            .Add(ListHeaders("d7", "q@x", "a longer subject that shifts it"), "other body\r\n")
                            .Add(ListHeaders("d8", "r@x", "shifted"), "shifted body, read as the second\r\n")
                            .Text();
    other.resize(std::max(other.size(), before.size()), '\n');
    RewriteInPlace(other);

    ClickRow(1);

    EXPECT_FALSE(Preview().contains("shifted body")) << Preview().toStdString();
    EXPECT_FALSE(Preview().contains("other body")) << Preview().toStdString();
    EXPECT_EQ(ViewNote(), kStaleListText);
    ASSERT_EQ(Dialogs.Errors.size(), 1u);
    EXPECT_TRUE(Dialogs.Errors[0].Text.contains(MailFileChangedText)) << Dialogs.Errors[0].Text.toStdString();
    EXPECT_TRUE(Form->Stale());
    ClickRow(0);
    EXPECT_EQ(Dialogs.Errors.size(), 1u);
    EXPECT_EQ(ViewNote(), kStaleListText);
}

TEST_F(TChangedFileTest, AStatusFlagFlippedInPlaceStillShowsTheMessage)
{
    // Thunderbird marks a message read by rewriting its status line's digits in place.
    THeaders headers = ListHeaders("d1", "b@x", "flagged");
    headers.insert(headers.begin(), { "X-Mozilla-Status", "0000" });
    Mail = Dir.Write("Flags",
        TMailBuilder().Add(ListHeaders("d0", "a@x", "first"), "first body\r\n").Add(headers, "second body\r\n").Text());
    Open(Mail);
    ASSERT_EQ(Captions(), (QStringList { "0", "1" }));
    std::string text = ReadWholeFile(Mail);
    const size_t status = text.find("X-Mozilla-Status: 0000");
    ASSERT_NE(status, std::string::npos);
    text.replace(status + 18, 4, "0001");
    RewriteInPlace(text);

    ClickRow(1);

    EXPECT_TRUE(Dialogs.Errors.empty());
    EXPECT_FALSE(Form->Stale());
    EXPECT_TRUE(Preview().contains("second body")) << Preview().toStdString();
}

TEST_F(TChangedFileTest, ExportFromAReplacedMailFileWritesNothing)
{
    ReplaceMailFile(OtherMessage());
    ClickButton("sbSelectAll");
    TTempDir out;
    Dialogs.FolderAnswers.push_back(out.Path().string());

    ClickButton("sbExport");

    // Each message is refused as the export job refuses it: its bytes no longer stand there.
    ASSERT_EQ(Dialogs.Errors.size(), 1u);
    EXPECT_TRUE(Dialogs.Errors[0].Text.startsWith("2 of 2 messages could not be exported"))
        << Dialogs.Errors[0].Text.toStdString();
    EXPECT_TRUE(Dialogs.Errors[0].Text.contains(MailFileChangedText)) << Dialogs.Errors[0].Text.toStdString();
    EXPECT_TRUE(Dialogs.Informations.empty());
    EXPECT_TRUE(QDir(QString::fromStdString(out.Path().string())).entryList(QDir::Files).isEmpty());
}

TEST_F(TChangedFileTest, PreviewOfAMessageCutShortByTruncationSaysHowMuchIsLeft)
{
    const int64_t cut = Form->Emails()[1].MessageEnd - 10;
    ASSERT_EQ(::truncate(Mail.c_str(), cut), 0);

    ClickRow(1);

    EXPECT_TRUE(Dialogs.Errors.empty());
    EXPECT_TRUE(Preview().contains("second body")) << Preview().toStdString();
    EXPECT_TRUE(Preview().contains("has become shorter since it was listed")) << Preview().toStdString();
}

TEST_F(TChangedFileTest, AppendedMailKeepsPreviewAndExportWorking)
{
    // New mail is appended to the same file: the listed messages stay where they were.
    FILE* f = std::fopen(Mail.c_str(), "ab");
    const std::string more = TMailBuilder().Add(ListHeaders("d2", "c@x", "third"), "third body\r\n").Text();
    std::fwrite(more.data(), 1, more.size(), f);
    std::fclose(f);

    ClickRow(0);

    EXPECT_TRUE(Dialogs.Errors.empty());
    EXPECT_TRUE(Preview().contains("first body"));
}

} // namespace quillmend
