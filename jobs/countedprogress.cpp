/*
 * Wraps a progress window and rewrites its label at each step with the count done and the time
 * left. Open starts the clock and clears the stop mark, so it has to come before the first Step
 * for the estimate to mean anything. Cancelled records the user's stop, and from then on Step
 * moves the bar but leaves the label alone.
 */
#include "jobs/countedprogress.h"

#include "mailbox/carver.h"
#include "platform/messagecatalog.h"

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

// Once true, the answer stays true without asking the window again, until the next Open; so the
// cancelling label is set just once per run. Without a window the answer is false.
bool TCountedProgress::Cancelled()
{
    if (FCancelled || !FWindow || !FWindow->Cancelled())
        return FCancelled;
    // The job stops at its next safe place, keeping and flushing what it wrote.
    FCancelled = true;
    FWindow->Label(Tr(QT_TRANSLATE_NOOP("quillmend-cli", "Cancelling ......")));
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

// The total goes in as the plural count, while the done count is plain text. Items other than the
// two known words fall back to an English sentence.
std::string TCountedProgress::Text(const std::string& what, const std::string& items, int64_t done, int64_t total,
    std::optional<std::chrono::seconds> left)
{
    // The counted items as one sentence each, so that a language words the count its own way.
    const std::string doneText = std::to_string(done);
    std::string text = items == "attachments" ? TrN(QT_TRANSLATE_N_NOOP("quillmend-cli", "%1: %2 of %n attachments"),
                           "%1: %2 of %n attachments", total, { what, doneText })
        : items == "messages"                 ? TrN(QT_TRANSLATE_N_NOOP("quillmend-cli", "%1: %2 of %n messages"),
                              "%1: %2 of %n messages", total, { what, doneText })
                                              : what + ": " + doneText + " of " + std::to_string(total) + " " + items;
    // Minutes are rounded up: 60 s gives 119 / 60 = 1, 61 s gives 120 / 60 = 2. Below 60 the
    // seconds are shown as they are.
    if (left && left->count() >= 60)
        text += TrN(QT_TRANSLATE_N_NOOP("quillmend-cli", ", about %n min left"), ", about %n min left",
            (left->count() + 59) / 60);
    else if (left)
        text += TrN(QT_TRANSLATE_N_NOOP("quillmend-cli", ", about %n s left"), ", about %n s left", left->count());
    return text;
}

} // namespace quillmend
