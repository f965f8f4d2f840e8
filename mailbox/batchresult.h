#pragma once

#include "platform/safewrite.h"

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace quillmend {

// A message (or attachment) of a batch that was not written, and why (the error's text: what
// failed, on which file).
struct TMessageFailure {
    size_t Num = 0; // the message's number (an attachment's position)
    std::string Reason;
};

// What a batch that writes files did: an export, a restore, a carve's export, saving attachments.
struct TBatchResult {
    size_t Requested = 0; // how many items the batch was asked to write
    size_t Written = 0; // written under their own name or a numbered one (a restore: into its file)
    size_t AlreadyThere = 0; // files with the same bytes found in place and left as they were
    std::vector<std::string> Renamed; // paths written under a numbered name ("... (2).eml")
    std::vector<TMessageFailure> Failures; // in the order asked
    std::string FlushFailure; // the system's reason when flushing the folder failed, else empty
    // Why the batch stopped before its end without being asked to (its folder could not be
    // opened, or was moved or replaced while it ran), else empty; the items not done are counted
    // by Requested - Done().
    std::string Stopped;
    // What differed when the file written was read back (a restore's mail file: not the messages
    // written, at the bytes they were written to), else empty. The file is kept for inspection.
    std::string CheckFailure;
    bool Cancelled = false; // the user stopped it: what was written is kept and flushed

    // Counts a file the batch put in place: written (under a new name, maybe) or already there.
    void Count(const TNewFile& file);
    // Flushes the batch's folder; a failure is noted in FlushFailure.
    void Flush(TFolderFlush& flush);

    // Items handled, failed ones included.
    size_t Done() const { return Written + AlreadyThere + Failures.size(); }
    bool AllDone() const
    {
        return Failures.empty() && FlushFailure.empty() && Stopped.empty() && CheckFailure.empty() && !Cancelled;
    }
};

// Which batch a result is of: it names the items and the place they went.
enum class TBatchJob { Export, Restore, Attachments };

// What the user is told of a batch: a title for the window's box, and paragraphs. The window
// shows the paragraphs in one box (Information, or Error when Problem); the command line prints
// Summary to the standard output and Problems to the standard error.
struct TBatchReport {
    bool Problem = false; // something failed: an error box, exit status 1
    std::string Title; // "Information" or "Error"
    std::vector<std::string> Problems; // failures named, flush failed
    std::vector<std::string> Summary; // what was done, cancelled, names changed, already there
    // The box's text: problems first, then the summary, separated by empty lines.
    std::string Text() const;
};

// How the report words it: the window's boxes or the command line's lines.
enum class TReportStyle { Window, CommandLine };

// The one rendering of a batch's result. folder: where the batch was asked to write; file: for a
// restore, the mail file written (empty when none was). Failures are named, the first five in a
// box and the rest counted; on the command line each is named on a line of its own, and a cancel
// is a problem line.
TBatchReport RenderBatchResult(const TBatchResult& result, TBatchJob job, const std::string& folder,
    const std::string& file = {}, TReportStyle style = TReportStyle::Window);

// Lines "\n<name>" for the first few names a box lists, then "\n... and N more." for the rest.
std::string NamedInBox(const std::vector<std::string>& names);

// The folder a batch writes into, opened once for the whole batch (TTargetFolder): a folder
// swapped while the batch runs never receives a file. Null, with result.Stopped saying why, when
// it cannot be opened.
std::unique_ptr<TTargetFolder> OpenBatchFolder(const std::string& folder, TBatchResult& result);

} // namespace quillmend
