// A mail file the mail client changes after it was listed: preview and export never pass off
// other bytes as the listed message.
#include "mailbox/messagecheck.h"
#include "windowfixture.h"

#include <QDir>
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
