// "Auto Scan For Files": the search runs behind a progress window with Cancel and its results
// become nodes under "Auto Scan Mail Files".

#include "widgets/progressdialog.h"
#include "windowfixture.h"

#include <QApplication>
#include <QPushButton>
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
    // Answers the next scan with Paths.
    void SearchFinds(std::vector<std::string> Paths)
    {
        Form->SetMailFileSearch([Paths](IProgress*) { return Paths; });
    }
    void Scan() const { ClickButton("sbAutoScan"); }

    std::vector<std::string> ScanResults() const
    {
        std::vector<std::string> paths;
        for (int i = 0; i < Form->AutoScanRoot()->childCount(); ++i)
            paths.push_back(TMailFileTree::NodePath(Form->AutoScanRoot()->child(i)));
        return paths;
    }
};

TEST_F(TAutoScanTest, ScanListsEveryPathAndReplacesTheEarlierScanOnly)
{
    const std::string opened
        = Dir.Write("Opened", TMailBuilder().Add(ListHeaders("d", "f", "s"), "opened body\r\n").Text());
    Open(opened);
    ClickRow(0);
    ASSERT_EQ(Preview(), "\nopened body\n");

    // Paths are bytes: one that is not UTF-8 keeps them; one found twice gets two nodes.
    const std::vector<std::string> first = { "/home/ann/.thunderbird/x.default/Mail/Local Folders/Inbox",
        "/data/Mail/Archiv-M\xe4rz", "/data/Mail/Sent", "/home/ann/.thunderbird/x.default/Mail/Local Folders/Inbox" };
    SearchFinds(first);
    Scan();
    EXPECT_EQ(ScanResults(), first);
    EXPECT_TRUE(Form->AutoScanRoot()->isExpanded());
    // Image 3, the closed envelope, as the opened file's node has.
    const qint64 closedEnvelope = Form->AddedRoot()->child(0)->icon(0).cacheKey();
    for (int i = 0; i < Form->AutoScanRoot()->childCount(); ++i)
        EXPECT_EQ(Form->AutoScanRoot()->child(i)->icon(0).cacheKey(), closedEnvelope);

    SearchFinds({ "/data/Mail/Trash" });
    Scan();
    EXPECT_EQ(ScanResults(), std::vector<std::string> { "/data/Mail/Trash" });
    ASSERT_EQ(Form->AddedRoot()->childCount(), 1);
    EXPECT_EQ(TMailFileTree::NodePath(Form->AddedRoot()->child(0)), opened);

    // Scanning loads nothing: the current file, its list and the preview stay.
    EXPECT_EQ(Form->CurrentFile(), opened);
    EXPECT_EQ(Captions(), QStringList { "0" });
    EXPECT_EQ(Preview(), "\nopened body\n");
    EXPECT_TRUE(Dialogs.Errors.empty());
}

TEST_F(TAutoScanTest, ScanThatFindsNothingLeavesTheRootEmptyAndClosed)
{
    SearchFinds({});
    Scan();
    EXPECT_EQ(Form->AutoScanRoot()->childCount(), 0);
    EXPECT_FALSE(Form->AutoScanRoot()->isExpanded());
    EXPECT_TRUE(Form->isEnabled());
    EXPECT_TRUE(BusyWindows().empty());
}

TEST_F(TAutoScanTest, AProgressWindowWithCancelShowsWhileTheSearchRunsAndGoesWithIt)
{
    bool windowDisabled = false;
    bool progressShown = false;
    bool cancellable = false;
    Form->SetMailFileSearch([&](IProgress* progress) {
        progress->ProcessMessages();
        windowDisabled = !Form->isEnabled();
        const std::vector<TProgressDialog*> shown = BusyWindows();
        progressShown = shown.size() == 1 && shown[0]->windowTitle() == "Auto Scan For Files";
        cancellable = progressShown && shown[0]->findChild<QPushButton*>("btnCancel")->isVisible();
        return std::vector<std::string> { "/data/Mail/Inbox" };
    });
    Scan();
    EXPECT_TRUE(windowDisabled);
    EXPECT_TRUE(progressShown);
    EXPECT_TRUE(cancellable);
    EXPECT_TRUE(Form->isEnabled());
    EXPECT_TRUE(BusyWindows().empty());
    EXPECT_EQ(Form->AutoScanRoot()->childCount(), 1);
}

TEST_F(TAutoScanTest, FailingSearchShowsTheErrorAfterTheBusyWindowIsGone)
{
    Open(Dir.Write("Opened", TMailBuilder().Add(ListHeaders("d", "f", "s"), "body\r\n").Text()));
    SearchFinds({ "/data/Mail/Inbox", "/data/Mail/Sent" });
    Scan();
    ASSERT_EQ(Form->AutoScanRoot()->childCount(), 2);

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
    // The earlier results went before the search started; opened files stay.
    EXPECT_EQ(Form->AutoScanRoot()->childCount(), 0);
    EXPECT_EQ(Form->AddedRoot()->childCount(), 1);
}

} // namespace

} // namespace quillmend
