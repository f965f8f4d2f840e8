#pragma once

#include "jobs/filterjob.h"
#include "jobs/listedsource.h"
#include "jobs/profileindexjob.h"
#include "platform/progress.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace quillmend {

// How one mail file of a list of several was read.
struct TFileOutcome {
    std::string Path; // as given (a per-message folder too)
    bool Done = false; // indexed (maybe in part) or failed; false: not reached before a cancel
    std::string Error; // it could not be read at all (IndexMailFiles' TFileIndexed::Error)
    std::string Problem; // a read error ended its index early: what was before is listed
    std::string WithoutSeparator; // it holds text but no separator line: no message listed
    int64_t BytesInNoMessage = 0; // bytes before its first separator line
};

// What listing several mail files in one list gave.
struct TFilesListed {
    // One index over all of them: each file's messages one after another, in the order the
    // files were given, numbered on through all of them; Parts holds one part per mail file given
    // and one per message file of a per-message folder given (none for an empty folder).
    TListedSource Listed;
    std::vector<size_t> Given; // beside Listed.Parts: the position of the file given each is of
    std::vector<TFileOutcome> Files; // one per file given, in that order
    TFilesIndexed Counts; // IndexMailFiles' counts; Cancelled: the files not Done list nothing
};

// Called each time a file is done while the list is made: soFar holds the files done until
// now, in the order they were done (its index grows in place, its Parts say which messages are
// whose), and its messages [first, first + count) are the new file's.
using TFileListedCallback = std::function<void(const TListedSource& soFar, size_t first, size_t count)>;

// Indexes the mail files on every core (IndexMailFiles, progress and Cancel as there; a
// per-message folder among them is read by IndexMessageFolder on the same threads) and lists
// all of their messages in one index. Each file done is told to listed, when given, at once.
// Once all are done (or the user stopped it: the files done are kept) the messages are put in
// the order of the files given; the index soFar showed is left empty then. Memory: the indexes
// and, for the reordering, one number per message.
TFilesListed ListMailFiles(const std::vector<std::string>& paths, IProgress* progress = nullptr,
    const TFileListedCallback& listed = {}, unsigned threads = 0);

// A part of a list that could not be searched (it cannot be opened, or is no longer the file
// listed), and why.
struct TPartNotSearched {
    size_t Part = 0;
    std::string Reason;
};

// FilterMessages over a list of one or several mail files: nums (in the list's numbering) in
// their order, each message's body read from its own file for a keyword, opened once per run
// of messages of one file and checked to be the file listed. A file that cannot be searched
// lists none of its messages there and is told in notSearched (when given); the rest go on.
// Progress counts every message; found hears of each match in the list's numbering.
TFilterResult FilterListed(const TListedSource& listed, const std::vector<size_t>& nums, const TMessageFilter& filter,
    IProgress* progress = nullptr, const std::function<void(size_t)>& found = {},
    std::vector<TPartNotSearched>* notSearched = nullptr);

} // namespace quillmend
