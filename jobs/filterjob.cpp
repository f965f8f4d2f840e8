#include "jobs/filterjob.h"

#include "mailbox/bodysearch.h"
#include "mailbox/emailrange.h"
#include "mailbox/messagecheck.h"
#include "mime/messageparts.h"
#include "platform/foldsearch.h"
#include "platform/messagecatalog.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace quillmend {

namespace {

// Messages handed to a searching thread at a time: enough that taking one costs nothing beside
// the search, few enough that the first matches show at once and the threads end together.
constexpr size_t kBatch = 32;
// A searching thread reads a long body in blocks of this size: one block per thread in memory.
constexpr size_t kThreadBlock = size_t { 1 } << 20;
// Messages of at most this many bytes in all, one batch of them, are searched on the calling
// thread (a message stored in a file of its own): starting a thread would cost more than the
// search, and the window waits no longer than for a read of that size.
constexpr int64_t kSearchedHere = int64_t { 256 } << 10;

// What the search made of one message.
struct TVerdict {
    bool Found = false;
    bool NotSearchedWhole = false;
    std::string NotRead; // why it could not be read; empty when it was
    std::exception_ptr Error; // anything else that went wrong: passed on to the caller
};

// Thrown in a searching thread, between the blocks of a long body, when the search is stopped.
struct TSearchStopped { };

// The message pump of a searching thread: it has no window to keep painted, only a stop to see.
class TStopCheck : public IMessagePump {
public:
    explicit TStopCheck(const std::atomic<bool>& Stop)
        : FStop(Stop)
    {
    }
    void ProcessMessages() override
    {
        if (FStop.load(std::memory_order_relaxed))
            throw TSearchStopped {};
    }

private:
    const std::atomic<bool>& FStop;
};

// The keyword search over every core: the threads take batches of consecutive positions of nums
// and put each message's verdict in its place; the caller takes the verdicts in order as their
// batch is done. Reads go through the one handle (pread: each reader says where it reads).
class TSearchPool {
public:
    TSearchPool(const TReadOnlyFile& File, const TEmailArray& Emails, const std::vector<size_t>& Nums,
        const TMessageFilter& Filter, const TCaseFoldSearcher& Keyword, unsigned Threads)
        : FFile(File)
        , FEmails(Emails)
        , FNums(Nums)
        , FFilter(Filter)
        , FKeyword(Keyword)
        , FVerdicts(Nums.size())
        , FBatchDone((Nums.size() + kBatch - 1) / kBatch, false)
    {
        if (Threads == 0)
            Threads = std::max(1U, std::thread::hardware_concurrency());
        Threads = static_cast<unsigned>(std::min<size_t>(Threads, FBatchDone.size()));
        if (Threads == 1 && FBatchDone.size() == 1 && SmallEnough()) {
            Work();
            return;
        }
        FThreads.reserve(Threads);
        try {
            for (unsigned i = 0; i < Threads; ++i)
                FThreads.emplace_back([this] { Work(); });
        } catch (...) {
            Stop();
            throw;
        }
    }
    ~TSearchPool() { Stop(); }
    TSearchPool(const TSearchPool&) = delete;
    TSearchPool& operator=(const TSearchPool&) = delete;

    // The verdict on position At of nums once its batch is done, waiting at most Wait for it;
    // null when it is not done by then.
    const TVerdict* Verdict(size_t At, std::chrono::milliseconds Wait)
    {
        std::unique_lock lock(FMutex);
        if (!FDone.wait_for(lock, Wait, [&] { return FBatchDone[At / kBatch]; }))
            return nullptr;
        return &FVerdicts[At];
    }

    // The threads stop at their next message (or block of a long body) and are waited for.
    void Stop()
    {
        FStop = true;
        for (std::thread& thread : FThreads)
            if (thread.joinable())
                thread.join();
    }

private:
    bool SmallEnough() const
    {
        int64_t bytes = 0;
        for (const size_t num : FNums)
            if (num < FEmails.size())
                bytes += FEmails[num].MessageEnd - FEmails[num].MessageStart;
        return bytes <= kSearchedHere;
    }

    void Work()
    {
        TStopCheck check(FStop);
        TPumpThrottle throttle(&check);
        for (;;) {
            const size_t batch = FNextBatch.fetch_add(1);
            if (batch >= FBatchDone.size())
                return;
            const size_t end = std::min(FNums.size(), (batch + 1) * kBatch);
            for (size_t at = batch * kBatch; at < end; ++at) {
                if (FStop.load(std::memory_order_relaxed))
                    return;
                try {
                    Search(FNums[at], FVerdicts[at], throttle);
                } catch (const TSearchStopped&) {
                    return;
                } catch (...) {
                    FVerdicts[at].Error = std::current_exception();
                }
            }
            {
                const std::lock_guard lock(FMutex);
                FBatchDone[batch] = true;
            }
            FDone.notify_all();
        }
    }

    void Search(size_t Num, TVerdict& Verdict, TPumpThrottle& Throttle)
    {
        const TEmailView& email = FEmails[Num];
        if (FFilter.DeletedOnly && !MarkedDeleted(email))
            return;
        try {
            // CheckListedMessage without asking the handle twice which file it is on.
            if (FFile.Size() < email.MessageEnd || !ListedHeaderUnchanged(FFile, email))
                throw EMailFileChangedError(FFile.FileName());
            if (FFilter.Decoded) {
                const TByteRange range = EmailMessage(email);
                const TDecodedSearchResult searched
                    = SearchDecodedMessage(FFile, range.Start, range.Start + range.Length, FKeyword);
                Verdict.NotSearchedWhole = !searched.Complete();
                Verdict.Found = searched.Found;
            } else {
                Verdict.Found = BodyContains(FFile, email, FKeyword, &Throttle, kThreadBlock);
            }
        } catch (const EFileError& e) {
            Verdict.NotRead = e.what();
        }
    }

    const TReadOnlyFile& FFile;
    const TEmailArray& FEmails;
    const std::vector<size_t>& FNums;
    const TMessageFilter& FFilter;
    const TCaseFoldSearcher& FKeyword;
    std::vector<TVerdict> FVerdicts; // each written by the thread of its batch before the batch is done
    std::vector<bool> FBatchDone; // under FMutex
    std::mutex FMutex;
    std::condition_variable FDone;
    std::atomic<size_t> FNextBatch { 0 };
    std::atomic<bool> FStop { false };
    std::vector<std::thread> FThreads;
};

// The filter with a keyword: the messages searched on every core, their verdicts taken in the
// order of nums on this thread, which shows the progress, hears of a cancel and tells found.
TFilterResult FilterByKeyword(const TReadOnlyFile& file, const TEmailArray& emails, const std::vector<size_t>& nums,
    const TMessageFilter& filter, IProgress* progress, const std::function<void(size_t)>& found, unsigned threads)
{
    TFilterResult result;
    const TCaseFoldSearcher keyword(filter.Decoded ? NormalisedKeyword(*filter.Keyword) : *filter.Keyword);
    TJobProgress shown(
        progress, Tr(QT_TRANSLATE_NOOP("quillmend-cli", "Searching")), static_cast<int64_t>(nums.size()));
    TSearchPool pool(file, emails, nums, filter, keyword, threads);
    for (size_t i = 0; i < nums.size(); ++i) {
        const TVerdict* verdict = nullptr;
        bool cancelled = shown.Step(static_cast<int64_t>(i));
        // Waits in short slices: the window stays painted and a cancel is heard at once.
        while (!cancelled && !(verdict = pool.Verdict(i, std::chrono::milliseconds(10))))
            if (shown.Due())
                cancelled = shown.Step(static_cast<int64_t>(i)); // pumps, then asks
        if (cancelled) {
            result.Cancelled = true;
            break;
        }
        result.Searched = i + 1;
        if (verdict->Error)
            std::rethrow_exception(verdict->Error);
        const size_t num = nums[i];
        if (verdict->NotSearchedWhole)
            result.NotSearchedWhole.push_back(num);
        if (!verdict->NotRead.empty()) {
            result.NotRead.push_back({ num, verdict->NotRead });
            continue;
        }
        if (!verdict->Found)
            continue;
        result.Nums.push_back(num);
        if (found)
            found(num);
    }
    return result;
}

// Without a keyword only the index is looked at.
TFilterResult FilterByIndex(const TEmailArray& emails, const std::vector<size_t>& nums, const TMessageFilter& filter,
    const std::function<void(size_t)>& found)
{
    TFilterResult result;
    for (size_t i = 0; i < nums.size(); ++i) {
        result.Searched = i + 1;
        const size_t num = nums[i];
        if (filter.DeletedOnly && !MarkedDeleted(emails[num]))
            continue;
        result.Nums.push_back(num);
        if (found)
            found(num);
    }
    return result;
}

} // namespace

TFilterResult FilterMessages(const TReadOnlyFile& file, const TEmailArray& emails, const std::vector<size_t>& nums,
    const TMessageFilter& filter, IProgress* progress, const std::function<void(size_t)>& found, unsigned threads)
{
    if (!filter.Keyword)
        return FilterByIndex(emails, nums, filter, found);
    return FilterByKeyword(file, emails, nums, filter, progress, found, threads);
}

TFilterResult FilterMessages(const TEmailArray& emails, const std::vector<size_t>& nums, const TMessageFilter& filter,
    const std::function<void(size_t)>& found)
{
    if (filter.Keyword)
        throw std::invalid_argument("a keyword filter reads the messages' bodies: it needs their file");
    return FilterByIndex(emails, nums, filter, found);
}

TMessageFilter FilterOf(const TMessageSelection& selection)
{
    TMessageFilter filter;
    filter.DeletedOnly = selection.DeletedOnly;
    filter.Keyword = selection.Keyword;
    filter.Decoded = selection.Decoded;
    return filter;
}

std::vector<size_t> SelectMessages(const TReadOnlyFile& file, const TEmailArray& emails,
    const TMessageSelection& selection, IProgress* progress, std::vector<size_t>* notSearchedWhole,
    std::vector<TMessageFailure>* notRead)
{
    const TMessageFilter filter = FilterOf(selection);
    TFilterResult result
        = FilterMessages(file, emails, NumbersOf(file.FileName(), emails, selection.Numbers), filter, progress);
    if (notSearchedWhole)
        *notSearchedWhole = std::move(result.NotSearchedWhole);
    if (notRead)
        *notRead = std::move(result.NotRead);
    return std::move(result.Nums);
}

} // namespace quillmend
