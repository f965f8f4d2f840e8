#include "jobs/mailfileslist.h"

#include "mailbox/emailrange.h"
#include "mailbox/messagefolder.h"
#include "platform/messagecatalog.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <new>
#include <utility>

namespace quillmend {

namespace {

// Puts the messages of the parts, each a run of the index in the order the files were done,
// in the order of the files given (positions: the file given each part is of; the parts of one
// file are consecutive and in their own order): one number per message says where it goes, and
// the records are swapped into place, never copied.
void PutInGivenOrder(TEmailArray& emails, std::vector<TListedPart>& parts, std::vector<size_t>& positions)
{
    std::vector<size_t> byPosition(parts.size());
    for (size_t done = 0; done < parts.size(); ++done)
        byPosition[done] = done;
    std::stable_sort(
        byPosition.begin(), byPosition.end(), [&](size_t a, size_t b) { return positions[a] < positions[b]; });
    std::vector<size_t> newFirst(parts.size());
    size_t first = 0;
    for (const size_t done : byPosition) {
        newFirst[done] = first;
        first += parts[done].Count;
    }
    std::vector<size_t> target(emails.size());
    for (size_t done = 0; done < parts.size(); ++done)
        for (size_t i = 0; i < parts[done].Count; ++i)
            target[parts[done].First + i] = newFirst[done] + i;
    for (size_t i = 0; i < target.size(); ++i)
        while (target[i] != i) {
            const size_t to = target[i];
            emails.Swap(i, to);
            std::swap(target[i], target[to]);
        }
    std::vector<TListedPart> ordered;
    std::vector<size_t> orderedPositions;
    ordered.reserve(parts.size());
    orderedPositions.reserve(parts.size());
    for (const size_t done : byPosition) {
        ordered.push_back(std::move(parts[done]));
        ordered.back().First = newFirst[done];
        orderedPositions.push_back(positions[done]);
    }
    parts = std::move(ordered);
    positions = std::move(orderedPositions);
}

} // namespace

TFilesListed ListMailFiles(
    const std::vector<std::string>& paths, IProgress* progress, const TFileListedCallback& listed, unsigned threads)
{
    TFilesListed result;
    result.Files.resize(paths.size());
    for (size_t i = 0; i < paths.size(); ++i)
        result.Files[i].Path = paths[i];
    // The list as it grows, in the order the files are done; soFar.Emails shares it.
    auto emails = std::make_shared<TEmailArray>();
    TListedSource soFar;
    soFar.Emails = emails;
    std::vector<size_t> positions; // of each part of soFar, in paths
    // The index grows in few steps: each time room runs out it is made as large as the files
    // done say all of them will need (their messages per byte), plus a little, so that it is not
    // doubled (and copied) over and over.
    std::vector<uintmax_t> sizes(paths.size());
    uintmax_t totalBytes = 0, bytesDone = 0;
    for (size_t i = 0; i < paths.size(); ++i) {
        std::error_code error;
        sizes[i] = std::filesystem::file_size(MailFileFor(paths[i]), error);
        totalBytes += error ? (sizes[i] = 0) : sizes[i];
    }
    result.Counts = IndexMailFiles(
        paths,
        [&](TFileIndexed&& file) {
            TFileOutcome& outcome = result.Files[file.Position];
            outcome.Done = true;
            outcome.Error = std::move(file.Error);
            outcome.Problem = std::move(file.Index.Problem);
            outcome.WithoutSeparator = std::move(file.Index.WithoutSeparator);
            outcome.BytesInNoMessage = file.Index.BytesInNoMessage;
            TListedSource& index = file.Index.Listed;
            const size_t first = emails->size();
            const size_t count = index.Emails->size();
            bytesDone += sizes[file.Position];
            // Room for the whole list at the density seen so far, once what was read is a fair
            // sample (a small dense folder read first would ask for gigabytes); before that, and
            // when that much cannot be had, the list grows as a vector does.
            if (const size_t needed = first + count; needed > emails->capacity() && bytesDone >= totalBytes / 16) {
                const double perByte = bytesDone > 0 ? static_cast<double>(needed) / static_cast<double>(bytesDone) : 0;
                try {
                    emails->reserve(
                        std::max(needed, static_cast<size_t>(perByte * static_cast<double>(totalBytes) * 1.05)));
                } catch (const std::bad_alloc&) {
                }
            }
            // The file's own index is dropped as its records move over: its only owner is this
            // fresh index, made as a TEmailArray that is not const (ListedFrom).
            if (index.Emails.use_count() == 1 && !index.Emails->empty()) {
                auto& own = const_cast<TEmailArray&>(*index.Emails);
                emails->insert(emails->end(), std::make_move_iterator(own.begin()), std::make_move_iterator(own.end()));
            } else {
                emails->insert(emails->end(), index.Emails->begin(), index.Emails->end());
            }
            index.Emails.reset();
            soFar.DeletedCount += index.DeletedCount;
            if (index.Several()) {
                // A per-message folder: its parts, one per message file, numbered on from here.
                for (TListedPart& part : index.Parts) {
                    part.First += first;
                    soFar.Parts.push_back(std::move(part));
                    positions.push_back(file.Position);
                }
            } else if (!index.Empty() || !file.Error.empty() || !IsMessageFolder(paths[file.Position])) {
                soFar.Parts.push_back({ paths[file.Position], index.Identity, first, count, {} });
                positions.push_back(file.Position);
            }
            if (listed)
                listed(soFar, first, count);
        },
        progress, threads);
    // Files not reached before a cancel are parts without messages, so each file given has its part.
    for (size_t i = 0; i < paths.size(); ++i)
        if (!result.Files[i].Done) {
            soFar.Parts.push_back({ paths[i], {}, emails->size(), 0, {} });
            positions.push_back(i);
        }
    auto ordered = std::make_shared<TEmailArray>(std::move(*emails));
    PutInGivenOrder(*ordered, soFar.Parts, positions);
    result.Given = std::move(positions);
    result.Listed.Parts = std::move(soFar.Parts);
    result.Listed.DeletedCount = soFar.DeletedCount;
    result.Listed.Emails = std::move(ordered);
    return result;
}

namespace {

// One progress over the searches of several parts: opened once with the total, each part's
// steps counted on from the messages of the parts before it.
class TPartsProgress : public IProgress {
public:
    TPartsProgress(IProgress* progress, int64_t total)
        : FProgress(progress)
    {
        FProgress->Open(Tr(QT_TRANSLATE_NOOP("quillmend-cli", "Searching")), total);
    }
    ~TPartsProgress() override { FProgress->Close(); }
    TPartsProgress(const TPartsProgress&) = delete;
    TPartsProgress& operator=(const TPartsProgress&) = delete;
    void Next(int64_t before) { FBefore = before; }
    void Open(const std::string&, int64_t) override { }
    void Step(int64_t done) override { FProgress->Step(FBefore + done); }
    void Label(const std::string& text) override { FProgress->Label(text); }
    bool Cancelled() override { return FProgress->Cancelled(); }
    void Close() noexcept override { }
    void ProcessMessages() override { FProgress->ProcessMessages(); }

private:
    IProgress* FProgress;
    int64_t FBefore = 0;
};

} // namespace

TFilterResult FilterListed(const TListedSource& listed, const std::vector<size_t>& nums, const TMessageFilter& filter,
    IProgress* progress, const std::function<void(size_t)>& found, std::vector<TPartNotSearched>* notSearched)
{
    if (!filter.Keyword)
        return FilterMessages(*listed.Emails, nums, filter, found);
    if (!listed.Several()) {
        const std::unique_ptr<TReadOnlyFile> file = listed.Open();
        return FilterMessages(*file, *listed.Emails, nums, filter, progress, found);
    }
    TFilterResult result;
    std::unique_ptr<TPartsProgress> shown;
    if (progress)
        shown = std::make_unique<TPartsProgress>(progress, static_cast<int64_t>(nums.size()));
    // Runs of messages of one part, each searched in its own file.
    for (size_t start = 0; start < nums.size() && !result.Cancelled;) {
        const size_t part = listed.PartOf(nums[start]);
        size_t end = start + 1;
        while (end < nums.size() && listed.PartOf(nums[end]) == part)
            ++end;
        const std::vector<size_t> run(
            nums.begin() + static_cast<std::ptrdiff_t>(start), nums.begin() + static_cast<std::ptrdiff_t>(end));
        if (shown)
            shown->Next(static_cast<int64_t>(start));
        std::unique_ptr<TReadOnlyFile> file;
        try {
            file = listed.OpenOf(nums[start]);
        } catch (const EFileError& e) {
            if (notSearched)
                notSearched->push_back({ part, e.what() });
            result.Searched += run.size();
            start = end;
            continue;
        }
        TFilterResult partResult = FilterMessages(*file, *listed.Emails, run, filter, shown.get(), found);
        result.Nums.insert(result.Nums.end(), partResult.Nums.begin(), partResult.Nums.end());
        result.Cancelled = partResult.Cancelled;
        result.Searched += partResult.Searched;
        result.NotSearchedWhole.insert(
            result.NotSearchedWhole.end(), partResult.NotSearchedWhole.begin(), partResult.NotSearchedWhole.end());
        result.NotRead.insert(result.NotRead.end(), partResult.NotRead.begin(), partResult.NotRead.end());
        start = end;
    }
    return result;
}

} // namespace quillmend
