#include "jobs/countedprogress.h"

#include "mailbox/carver.h"

namespace quillmend {

TCountedProgress::TCountedProgress(IProgress* window, std::string what, std::string items)
    : FWindow(window)
    , FWhat(std::move(what))
    , FItems(std::move(items))
{
}

void TCountedProgress::Open(const std::string& label, int64_t total)
{
    FTotal = total;
    FCancelled = false;
    FStarted = std::chrono::steady_clock::now();
    if (!FWindow)
        return;
    FWindow->Open(label, total);
    FWindow->Label(Text(FWhat, FItems, 0, FTotal, std::nullopt));
}

void TCountedProgress::Step(int64_t done)
{
    if (!FWindow)
        return;
    FWindow->Step(done);
    // Once the user asked to stop, the window says so instead.
    if (!FCancelled)
        FWindow->Label(Text(
            FWhat, FItems, done, FTotal, TCarver::TimeLeft(std::chrono::steady_clock::now() - FStarted, done, FTotal)));
}

void TCountedProgress::Label(const std::string& text)
{
    if (FWindow)
        FWindow->Label(text);
}

bool TCountedProgress::Cancelled()
{
    if (FCancelled || !FWindow || !FWindow->Cancelled())
        return FCancelled;
    // The job stops at its next safe place, keeping and flushing what it wrote.
    FCancelled = true;
    FWindow->Label("Cancelling ......");
    return true;
}

void TCountedProgress::Close() noexcept
{
    if (FWindow)
        FWindow->Close();
}

void TCountedProgress::ProcessMessages()
{
    if (FWindow)
        FWindow->ProcessMessages();
}

std::string TCountedProgress::Text(const std::string& what, const std::string& items, int64_t done, int64_t total,
    std::optional<std::chrono::seconds> left)
{
    std::string text = what + ": " + std::to_string(done) + " of " + std::to_string(total) + " " + items;
    if (left && left->count() >= 60)
        text += ", about " + std::to_string((left->count() + 59) / 60) + " min left";
    else if (left)
        text += ", about " + std::to_string(left->count()) + " s left";
    return text;
}

} // namespace quillmend
