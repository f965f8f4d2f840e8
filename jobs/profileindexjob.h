#pragma once

#include "discovery/profilemail.h"
#include "jobs/indexjob.h"
#include "platform/progress.h"

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace quillmend {

// Every mail file of the Thunderbird profile: FindProfileMailFiles with the scanner's own test
// of a separator line as the first-line test, and its per-message folders (IsMessageFolder).
std::vector<TProfileMailFile> ProfileMailFiles(const std::string& profileFolder);

// One mail file of a batch, indexed or not.
struct TFileIndexed {
    size_t Position = 0; // in the list of files given
    std::string Path; // as given
    TIndexResult Index; // what IndexMailFile gave; empty when Error is set
    // Why the file could not be indexed at all (it cannot be opened, a read error the scanner
    // could not get past), for the user; empty when it was. A file read in part says so in
    // Index.Problem instead.
    std::string Error;
};

// What indexing a batch of mail files did.
struct TFilesIndexed {
    size_t Done = 0; // files handed to the callback, failed ones included
    size_t Failed = 0; // of those, files with an Error or an Index.Problem
    size_t Messages = 0; // rows of the indexes handed over
    bool Cancelled = false; // the user stopped it: the files after Done were not handed over
};

// Indexes the mail files on every core: a pool of threads (as many as the machine runs at once,
// at most one per file, threads when not 0) takes the files largest first, so that no large file
// is left to one thread at the end, each indexed by IndexMailFile on a thread of its own. Each file's result is handed
// to done on the calling thread as soon as that file is finished, in the order the files finish (Position tells which
// it is); a file that fails is handed over with its error and the others go on. Memory: the
// indexes handed over (kept or dropped by done) and one scanner's buffer per thread.
// Progress, when given, is opened with "Reading mail files" and the number of files, told the
// number done, labelled with the file just finished and the counts ("Reading Inbox: 3 of 20 mail
// files, 1234 messages"), pumped, and asked now and then whether the user wants to stop: then
// the files being read are dropped, the files finished before are kept (handed over), and the
// result says Cancelled. done may throw: the threads are stopped and the exception passed on.
TFilesIndexed IndexMailFiles(const std::vector<std::string>& files, const std::function<void(TFileIndexed&&)>& done,
    IProgress* progress = nullptr, unsigned threads = 0);

} // namespace quillmend
