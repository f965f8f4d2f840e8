/*
 * Reads a batch of mail files on a pool of threads and hands each result to the caller's callback
 * on the calling thread. The workers claim files through an atomic counter, index them without
 * holding a lock and put the results in one queue guarded by a mutex. The calling thread empties
 * that queue at intervals, counts and passes on what it finds, and between rounds learns from the
 * progress whether to stop. A stop is one atomic flag, which the workers see between files and
 * through the progress object given to their scanner.
 */
#include "jobs/profileindexjob.h"

#include "mailbox/linescanner.h"
#include "mailbox/messagefolder.h"
#include "platform/messagecatalog.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <exception>
#include <filesystem>
#include <mutex>
#include <thread>
#include <utility>

namespace quillmend {

namespace {

// A worker's scanner is asked whether to stop through this; nothing is shown or pumped from a
// worker thread.
class TStopRequest : public IProgress {
public:
    explicit TStopRequest(const std::atomic<bool>& stop)
        : FStop(stop)
    {
    }
    void Open(const std::string&, int64_t) override { }
    void Step(int64_t) override { }
    void Label(const std::string&) override { }
    // Relaxed order is enough: the flag carries no other data, and results travel under the pool's
    // mutex.
    bool Cancelled() override { return FStop.load(std::memory_order_relaxed); }
    void Close() noexcept override { }
    void ProcessMessages() override { }

private:
    const std::atomic<bool>& FStop;
};

std::string FileNameOf(const std::string& path)
{
    // The search starts one before the last character, so a trailing slash is not taken for the
    // separator: "/m/Inbox" gives "Inbox" and "/m/Inbox/" gives "Inbox/".
    const size_t slash = path.find_last_of('/', path.size() > 1 ? path.size() - 2 : 0);
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The pool: started on construction, told to stop and joined on destruction, also when the
// caller's callback throws.
class TIndexPool {
public:
    TIndexPool(const std::vector<std::string>& files, unsigned threads)
        : FFiles(files)
        , FOrder(LargestFirst(files))
    {
        // Started in the body, once the members exist, because Work uses the order, the mutex and
        // the queue at once. The list of files is held by reference and must outlive the pool.
        for (unsigned i = 0; i < threads; ++i)
            FThreads.emplace_back([this] { Work(); });
    }
    ~TIndexPool() { Stop(); }
    TIndexPool(const TIndexPool&) = delete;
    TIndexPool& operator=(const TIndexPool&) = delete;

    // Waits at most interval for files to finish; the ones finished, in that order.
    std::deque<TFileIndexed> Finished(std::chrono::milliseconds interval)
    {
        std::unique_lock lock(FMutex);
        // The predicate also catches a result queued before the wait began; when the interval runs
        // out first, the deque returned is empty.
        FReady.wait_for(lock, interval, [this] { return !FFinished.empty(); });
        return std::exchange(FFinished, {});
    }
    // Asks the threads to stop (the files they read are dropped) and waits for them.
    void Stop()
    {
        FStop = true;
        // joinable() lets Stop run twice: after a cancel, and again from the destructor.
        for (std::thread& thread : FThreads)
            if (thread.joinable())
                thread.join();
    }

private:
    void Work()
    {
        TStopRequest stop(FStop);
        for (;;) {
            // Each number is given out once, so no two threads read the same file.
            const size_t next = FNext.fetch_add(1);
            if (next >= FFiles.size() || FStop)
                return;
            const size_t i = FOrder[next];
            TFileIndexed file;
            file.Position = i;
            file.Path = FFiles[i];
            try {
                file.Index = IndexMailFile(FFiles[i], &stop);
            } catch (const std::exception& e) {
                file.Index = {};
                file.Error = e.what();
            }
            // A scan cut short by the stop is never queued, so half an index cannot pass for a
            // file that is done.
            if (file.Index.Cancelled)
                return;
            {
                const std::lock_guard lock(FMutex);
                FFinished.push_back(std::move(file));
            }
            FReady.notify_one();
        }
    }

    // The largest files first: a large file started last would leave the other threads idle
    // while it is read. Sizes that cannot be read count as 0.
    static std::vector<size_t> LargestFirst(const std::vector<std::string>& files)
    {
        std::vector<std::pair<uintmax_t, size_t>> sized;
        sized.reserve(files.size());
        for (size_t i = 0; i < files.size(); ++i) {
            std::error_code error;
            const uintmax_t size = std::filesystem::file_size(MailFileFor(files[i]), error);
            sized.emplace_back(error ? 0 : size, i);
        }
        // Stable, so equal sizes keep the order given: sizes 10, 300, 300 give the order 1, 2, 0.
        std::stable_sort(sized.begin(), sized.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
        std::vector<size_t> order;
        order.reserve(files.size());
        for (const auto& [size, i] : sized)
            order.push_back(i);
        return order;
    }

    const std::vector<std::string>& FFiles;
    const std::vector<size_t> FOrder; // positions in FFiles, in the order the threads take them
    std::atomic<size_t> FNext { 0 };
    std::atomic<bool> FStop { false };
    std::mutex FMutex;
    std::condition_variable FReady;
    std::deque<TFileIndexed> FFinished;
    std::vector<std::thread> FThreads;
};

} // namespace

std::vector<TProfileMailFile> ProfileMailFiles(const std::string& profileFolder)
{
    return FindProfileMailFiles(
        profileFolder, [](std::string_view line) { return IsSeparatorLine(line); },
        [](const std::string& folder) { return IsMessageFolder(folder); });
}

TFilesIndexed IndexMailFiles(const std::vector<std::string>& files, const std::function<void(TFileIndexed&&)>& done,
    IProgress* progress, unsigned threads)
{
    TFilesIndexed result;
    if (files.empty())
        return result;
    if (threads == 0)
        threads = std::max(1U, std::thread::hardware_concurrency());
    threads = static_cast<unsigned>(std::min<size_t>(threads, files.size()));
    TJobProgress shown(
        progress, Tr(QT_TRANSLATE_NOOP("quillmend-cli", "Reading mail files")), static_cast<int64_t>(files.size()));
    shown.Show(0);
    // Declared after shown and so destroyed before it: no worker is still running when the
    // progress goes away, also when done throws.
    TIndexPool pool(files, threads);
    const auto handOver = [&](std::deque<TFileIndexed>& finished) {
        std::string last;
        for (TFileIndexed& file : finished) {
            ++result.Done;
            result.Failed += !file.Error.empty() || !file.Index.Problem.empty() ? 1 : 0;
            result.Messages += file.Index.Listed.Emails->size();
            // Taken before the move below, which may empty Path. The label names only the last
            // file of a round.
            last = FileNameOf(file.Path);
            done(std::move(file));
        }
        if (!last.empty())
            shown.Label(TrN(QT_TRANSLATE_N_NOOP("quillmend-cli", "Reading %1: %2 of %n mail files, %3 messages"),
                "Reading %1: %2 of %n mail files, %3 messages", files.size(),
                { last, std::to_string(result.Done), std::to_string(result.Messages) }));
    };
    while (result.Done < files.size()) {
        std::deque<TFileIndexed> finished = pool.Finished(TPumpThrottle::DefaultInterval);
        handOver(finished);
        if (result.Done < files.size() && shown.Step(static_cast<int64_t>(result.Done))) {
            result.Cancelled = true;
            // The threads are joined before the queue is emptied a last time; the other way round,
            // a file finishing in between would be lost.
            pool.Stop();
            // Files finished while the threads stopped are done: they are kept too.
            std::deque<TFileIndexed> last = pool.Finished(std::chrono::milliseconds(0));
            handOver(last);
            // Worked out again, since the last files may have finished meanwhile: of 20 files, 18
            // done at the cancel and 2 more during the stop make a whole batch, not a cancelled
            // one.
            result.Cancelled = result.Done < files.size();
            break;
        }
    }
    if (!result.Cancelled)
        shown.Show(static_cast<int64_t>(result.Done));
    return result;
}

} // namespace quillmend
