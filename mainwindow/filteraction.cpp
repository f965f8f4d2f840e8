#include "mainwindow/filteraction.h"

#include "jobs/carvedbatch.h"
#include "jobs/countedprogress.h"
#include "mainwindow/messagelist.h"

#include <QCoreApplication>
#include <QLocale>
#include <QStringList>
#include <functional>

namespace quillmend {

namespace {

// The search's progress: the rows found so far are shown each time it pumps, in the progress
// window when there is one, else quietly.
class TListingProgress : public IProgress {
public:
    TListingProgress(IProgress* Window, std::function<void()> ShowRows)
        : FWindow(Window)
        , FShowRows(std::move(ShowRows))
    {
    }
    void Open(const std::string& Label, int64_t Total) override
    {
        if (FWindow)
            FWindow->Open(Label, Total);
    }
    void Step(int64_t Done) override
    {
        if (FWindow)
            FWindow->Step(Done);
    }
    void Label(const std::string& Text) override
    {
        if (FWindow)
            FWindow->Label(Text);
    }
    // Without a progress window this stays false, so a search of the raw bytes cannot be stopped
    // through it.
    bool Cancelled() override { return FWindow && FWindow->Cancelled(); }
    void Close() noexcept override
    {
        if (FWindow)
            FWindow->Close();
    }
    void ProcessMessages() override
    {
        // Rows go to the list before events are handled, so the repaint they ask for can happen in
        // this same pump. Handling events also lets other handlers run while Run is still
        // searching.
        FShowRows();
        QCoreApplication::processEvents();
    }

private:
    IProgress* FWindow;
    std::function<void()> FShowRows;
};

} // namespace

TFilterAction::TFilterAction(IDialogs& Dialogs, TMessageList& List)
    : FDialogs(Dialogs)
    , FList(List)
{
}

TFilterResult TFilterAction::Run(const TListedSource& Listed, const TMessageFilter& Filter, const TReadOnlyFile* Bodies,
    bool OnlyOnDisk, std::vector<TPartNotSearched>* NotSearched)
{
    FList.Show(Listed);
    const std::vector<size_t> all = Listed.Nums(OnlyOnDisk);
    bool shownAny = false;
    const auto found = [&](size_t Num) {
        FList.Add(Num);
        // The first match shows at once; later ones with the next pump.
        if (!shownAny) {
            FList.ShowPending();
            shownAny = true;
        }
    };
    TFilterResult result;
    if (!Filter.Keyword) {
        // With the filter off the bodies are not needed, so they are not read: reading them would
        // only double the disk traffic of a load.
        return Done(Listed.Scan ? FilterCarved(*Listed.Scan, nullptr, all, Filter, nullptr, found)
                                : FilterMessages(*Listed.Emails, all, Filter, found));
    }
    std::unique_ptr<IProgress> window;
    if (Filter.Decoded)
        window = FDialogs.NewProgress(
            QCoreApplication::translate("quillmend::TFilterAction", "Please Wait Searching Decoded Text"),
            QCoreApplication::translate(
                "quillmend::TFilterAction", "Please Wait Searching The Decoded Text Of The Messages ......"),
            true);
    TCountedProgress counted(window.get(), "Searching the decoded text", "messages");
    TListingProgress progress(window ? &counted : nullptr, [this] { FList.ShowPending(); });
    if (Listed.Several()) {
        // Each message's body from its own mail file.
        result = FilterListed(Listed, all, Filter, &progress, found, NotSearched);
    } else {
        std::unique_ptr<TReadOnlyFile> opened;
        if (!Bodies) {
            opened = Listed.Open();
            Bodies = opened.get();
        }
        result = Listed.Scan ? FilterCarved(*Listed.Scan, Bodies, all, Filter, &progress, found)
                             : FilterMessages(*Bodies, *Listed.Emails, all, Filter, &progress, found);
    }
    return Done(std::move(result));
}

TFilterResult TFilterAction::Done(TFilterResult Result)
{
    FList.ShowPending();
    return Result;
}

QString TFilterAction::Note(const TFilterResult& Result, size_t Total)
{
    const QLocale locale;
    const int total = static_cast<int>(Total);
    const int notWhole = static_cast<int>(Result.NotSearchedWhole.size());
    const int notRead = static_cast<int>(Result.NotRead.size());
    QStringList notes;
    if (Result.Cancelled)
        notes << QCoreApplication::translate("quillmend::TFilterAction",
            "Decoded search cancelled after %1 of %Ln messages: the matches found so far are listed", nullptr, total)
                     .arg(locale.toString(static_cast<qulonglong>(Result.Searched)));
    if (!Result.NotSearchedWhole.empty())
        notes << QCoreApplication::translate("quillmend::TFilterAction",
            "%Ln messages could not be searched whole (too many parts or header lines): a match there may be "
            "missed",
            nullptr, notWhole);
    if (!Result.NotRead.empty())
        notes << QCoreApplication::translate("quillmend::TFilterAction",
            "%Ln messages could not be read to search them: %1", "%1: why the first could not be read", notRead)
                     .arg(QString::fromLocal8Bit(Result.NotRead.front().Reason.c_str()));
    return notes.join(QStringLiteral(" | "));
}

} // namespace quillmend
