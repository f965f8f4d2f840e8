// "Auto Scan For Files": the search runs behind a progress window with Cancel and its results
// join the tree's nodes.

#include "widgets/progressdialog.h"
#include "windowfixture.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <filesystem>
#include <stdexcept>

namespace quillmend {

namespace {

// The progress windows shown now.
std::vector<TProgressDialog*> BusyWindows()
{
    std::vector<TProgressDialog*> windows;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* wait = qobject_cast<TProgressDialog*>(top); wait != nullptr && wait->isVisible())
            windows.push_back(wait);
    return windows;
}

// Records, when the error box comes up, whether the busy window is gone and the main window
// usable again.
class TWindowsAtErrorBox : public TFakeDialogs {
public:
    explicit TWindowsAtErrorBox(const QWidget& MainWindow)
        : FMainWindow(MainWindow)
    {
    }
    void ShowError(QWidget* Parent, const QString& Caption, const QString& Text) override
    {
        BusyWindowGone = BusyWindows().empty();
        MainWindowEnabled = FMainWindow.isEnabled();
        TFakeDialogs::ShowError(Parent, Caption, Text);
    }
    bool BusyWindowGone = false;
    bool MainWindowEnabled = false;

private:
    const QWidget& FMainWindow;
};

class TAutoScanTest : public TMainWindowFixture {
protected:
    void SetUp() override
    {
        TMainWindowFixture::SetUp();
        // No profile of the machine's own user in the tree.
        Form->SetHomeFolder((Dir.Path() / "home").string());
    }
    // Answers the next search of the drives with Paths.
    void SearchFinds(std::vector<std::string> Paths)
    {
        Form->SetMailFileSearch([Paths](IProgress*) { return Paths; });
    }
    void Scan() const { ClickButton("sbAutoScan"); }
    std::string MailFile(const std::string& Relative) const
    {
        return Dir.Write(Relative, TMailBuilder().Add(ListHeaders("d", "f", "s"), "body\r\n").Text());
    }
};

TEST_F(TAutoScanTest, ScanAddsEachFileFoundOnceAndKeepsWhatTheTreeHeld)
{
    const std::string opened
        = Dir.Write("Opened", TMailBuilder().Add(ListHeaders("d", "f", "s"), "opened body\r\n").Text());
    Open(opened);
    ClickRow(0);
    ASSERT_EQ(Preview(), "\nopened body\n");

    // Paths are bytes: one that is not UTF-8 keeps them; one found twice, also by another
    // spelling of its path, gets one node.
    const std::string inbox = MailFile("Mail/Inbox");
    const std::string march = MailFile("Mail/Archiv-M\xe4rz");
    const std::string sent = MailFile("Mail/Sent");
    SearchFinds({ inbox, march, sent, inbox, (Dir.Path() / "Mail/../Mail/Sent").string() });
    Scan();
    const std::vector<std::string> firstScan = TreeFiles();
    EXPECT_EQ(firstScan, (std::vector<std::string> { inbox, march, sent, opened }));
    EXPECT_TRUE(Form->FileTree().AllFilesNode()->isExpanded());
    // Image 3, the closed envelope, as the opened file's node has.
    const qint64 closedEnvelope = Form->FindFileNode(opened)->icon(0).cacheKey();
    for (const std::string& path : firstScan)
        EXPECT_EQ(Form->FindFileNode(path)->icon(0).cacheKey(), closedEnvelope);

    // A scan that no longer finds a file keeps its node, greyed when the file is gone.
    std::filesystem::remove(sent);
    const std::string trash = MailFile("Mail/Trash");
    SearchFinds({ trash });
    Scan();
    EXPECT_EQ(TreeFiles(), (std::vector<std::string> { inbox, march, sent, trash, opened }));
    EXPECT_TRUE(TMailFileTree::Gone(Form->FindFileNode(sent)));
    EXPECT_FALSE(TMailFileTree::Gone(Form->FindFileNode(inbox)));
    EXPECT_EQ(Form->FileTree().MailFiles(), (std::vector<std::string> { inbox, march, trash, opened }));

    // Scanning loads nothing: the current file, its list and the preview stay.
    EXPECT_EQ(Form->CurrentFile(), opened);
    EXPECT_EQ(Captions(), QStringList { "0" });
    EXPECT_EQ(Preview(), "\nopened body\n");
    EXPECT_TRUE(Dialogs.Errors.empty());
}

TEST_F(TAutoScanTest, ScanThatFindsNothingLeavesTheTreeEmptyAndClosed)
{
    SearchFinds({});
    Scan();
    EXPECT_EQ(Form->FileTree().AllFilesNode()->childCount(), 0);
    EXPECT_FALSE(Form->FileTree().AllFilesNode()->isExpanded());
    EXPECT_TRUE(Form->isEnabled());
    EXPECT_TRUE(BusyWindows().empty());
}

TEST_F(TAutoScanTest, AProgressWindowWithCancelNamesWhatItReadsAndGoesWithTheSearch)
{
    const std::string profile = (Dir.Path() / "home/.thunderbird/abcd.default").string();
    const std::string inbox = MailFile("home/.thunderbird/abcd.default/Mail/Local Folders/Inbox");
    Dir.Write("home/.thunderbird/profiles.ini", "[Profile0]\nName=default\nIsRelative=1\nPath=abcd.default\n");
    bool windowDisabled = false;
    bool progressShown = false;
    bool cancellable = false;
    QString label;
    Form->SetMailFileSearch([&](IProgress* progress) {
        progress->ProcessMessages();
        windowDisabled = !Form->isEnabled();
        const std::vector<TProgressDialog*> shown = BusyWindows();
        progressShown = shown.size() == 1 && shown[0]->windowTitle() == "Auto Scan For Files";
        cancellable = progressShown && shown[0]->findChild<QPushButton*>("btnCancel")->isVisible();
        if (progressShown)
            label = shown[0]->findChild<QLabel*>("lblActivity")->text();
        return std::vector<std::string> { inbox };
    });
    Scan();
    EXPECT_TRUE(windowDisabled);
    EXPECT_TRUE(progressShown);
    EXPECT_TRUE(cancellable);
    // The profile just read, before the drives.
    EXPECT_EQ(label,
        "Reading the Thunderbird profile " + QString::fromStdString(profile).left(19) + QChar(0x2026)
            + QString::fromStdString(profile).right(19));
    EXPECT_TRUE(Form->isEnabled());
    EXPECT_TRUE(BusyWindows().empty());
    EXPECT_EQ(TreeFiles(), std::vector<std::string> { inbox });
}

TEST_F(TAutoScanTest, CancelWhileTheProfilesAreReadSkipsTheDrives)
{
    MailFile("home/.thunderbird/abcd.default/Mail/Local Folders/Inbox");
    Dir.Write("home/.thunderbird/profiles.ini", "[Profile0]\nName=default\nIsRelative=1\nPath=abcd.default\n");
    Dialogs.ScriptProgress("Auto Scan For Files", 0);
    bool drivesSearched = false;
    Form->SetMailFileSearch([&](IProgress*) {
        drivesSearched = true;
        return std::vector<std::string> {};
    });
    Scan();
    EXPECT_FALSE(drivesSearched);
    EXPECT_TRUE(TreeFiles().empty());
    EXPECT_TRUE(Form->isEnabled());
}

TEST_F(TAutoScanTest, FailingSearchShowsTheErrorAfterTheBusyWindowIsGone)
{
    const std::string opened = MailFile("Opened");
    Open(opened);
    const std::string inbox = MailFile("Mail/Inbox");
    SearchFinds({ inbox });
    Scan();
    ASSERT_EQ(TreeFiles(), (std::vector<std::string> { inbox, opened }));

    Form->SetMailFileSearch([](IProgress*) -> std::vector<std::string> {
        throw std::runtime_error("Cannot read the mount table \"/proc/self/mountinfo\". No such file or directory");
    });
    TWindowsAtErrorBox errorBox(*Form);
    App()->SetDialogs(&errorBox);
    Scan();
    App()->SetDialogs(&Dialogs);
    ASSERT_EQ(errorBox.Errors.size(), 1u);
    EXPECT_EQ(errorBox.Errors[0].Caption, "Quillmend");
    EXPECT_EQ(
        errorBox.Errors[0].Text, "Cannot read the mount table \"/proc/self/mountinfo\". No such file or directory");
    EXPECT_TRUE(errorBox.BusyWindowGone);
    EXPECT_TRUE(errorBox.MainWindowEnabled);
    EXPECT_TRUE(Form->isEnabled());
    EXPECT_TRUE(BusyWindows().empty());
    // What the tree held stays.
    EXPECT_EQ(TreeFiles(), (std::vector<std::string> { inbox, opened }));
}

} // namespace

} // namespace quillmend
