// Opening a mail file handed over by the desktop, restoring into a Thunderbird profile and
// scanning a disk image, on the real main window with the dialogs faked.

#include "windowfixture.h"

#include <gtest/gtest.h>

#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <memory>

namespace quillmend {

namespace {

// Three messages, the second marked deleted.
std::string ThreeMessages()
{
    TMailBuilder mail;
    for (int n = 0; n < 3; ++n) {
        THeaders headers = { { "X-Mozilla-Status", n == 1 ? "0009" : "0001" } };
        for (const auto& header :
            ListHeaders("Mon, 1 Jan 2007 10:00:00 +0000", "ann@example.org", "message " + std::to_string(n)))
            headers.push_back(header);
        mail.Add(headers, "body " + std::to_string(n) + "\r\n");
    }
    return mail.Text();
}

class OpenByPathTest : public TMainWindowFixture {
protected:
    // Sends what the desktop sends when files are dropped on the window; true when accepted.
    bool Drop(const QList<QUrl>& urls)
    {
        auto data = std::make_unique<QMimeData>();
        data->setUrls(urls);
        const QPoint centre = Form->rect().center();
        QDragEnterEvent enter(centre, Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(Form.get(), &enter);
        if (!enter.isAccepted())
            return false;
        QDropEvent drop(centre, Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(Form.get(), &drop);
        return drop.isAccepted();
    }
    QStringList AddedNodes() const
    {
        QStringList paths;
        for (int i = 0; i < Form->AddedRoot()->childCount(); ++i)
            paths << QString::fromStdString(TfrmMain::NodePath(Form->AddedRoot()->child(i)));
        return paths;
    }
};

TEST_F(OpenByPathTest, OpenMailFileListsTheFileAndAddsOneNodeAsOpenFileDoes)
{
    const std::string inbox = Dir.Write("Mail/Inbox", ThreeMessages());
    Dir.Write("Mail/Inbox.msf", "summary");

    // The summary file stands for the mail file beside it, as in the open-file dialog.
    ASSERT_TRUE(Form->OpenMailFile(inbox + ".msf"));
    EXPECT_EQ(Form->CurrentFile(), inbox);
    EXPECT_EQ(Captions(), (QStringList { "0", "1", "2" }));
    EXPECT_EQ(Tree()->currentItem(), Form->FindFileNode(inbox));
    // Opened again (also through the button): still one node.
    ASSERT_TRUE(Form->OpenMailFile(inbox));
    Open(inbox);
    EXPECT_EQ(AddedNodes(), QStringList { QString::fromStdString(inbox) });
    EXPECT_TRUE(Dialogs.Errors.empty());
}

TEST_F(OpenByPathTest, AMailFileDroppedOnTheWindowOpens)
{
    const std::string inbox = Dir.Write("Inbox", ThreeMessages());
    const std::string other = Dir.Write("Other", ThreeMessages());

    // Only local files are taken; of several, the first.
    EXPECT_FALSE(Drop({ QUrl(QStringLiteral("https://example.org/Inbox")) }));
    EXPECT_TRUE(Form->CurrentFile().empty());
    ASSERT_TRUE(Drop({ QUrl(QStringLiteral("https://example.org/x")),
        QUrl::fromLocalFile(QString::fromStdString(inbox)), QUrl::fromLocalFile(QString::fromStdString(other)) }));
    EXPECT_EQ(Form->CurrentFile(), inbox);
    EXPECT_EQ(Captions().size(), 3);
    EXPECT_EQ(AddedNodes(), QStringList { QString::fromStdString(inbox) });
}

TEST_F(OpenByPathTest, ADroppedFileThatCannotBeOpenedIsReportedAndTheListStays)
{
    const std::string inbox = Dir.Write("Inbox", ThreeMessages());
    ASSERT_TRUE(Form->OpenMailFile(inbox));
    ASSERT_TRUE(Drop({ QUrl::fromLocalFile(QString::fromStdString((Dir.Path() / "missing").string())) }));
    ASSERT_EQ(Dialogs.Errors.size(), 1u);
    EXPECT_EQ(Form->CurrentFile(), inbox);
    EXPECT_EQ(Captions().size(), 3);
    EXPECT_EQ(AddedNodes().size(), 1);
}

} // namespace

} // namespace quillmend
