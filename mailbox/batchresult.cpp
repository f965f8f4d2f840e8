#include "mailbox/batchresult.h"

#include "mailbox/messageexport.h"

#include <algorithm>

namespace quillmend {

namespace {

// How many failed items (and new names) a box names; the rest it only counts.
constexpr size_t kNamedInBox = 5;

std::string Quoted(const std::string& text)
{
    return "\"" + text + "\"";
}

// The first kNamedInBox lines, one per item, then how many more there are.
template <class TItems, class TName> std::string NamedLines(const TItems& items, TName name)
{
    std::string text;
    for (size_t i = 0; i < items.size() && i < kNamedInBox; ++i)
        text += "\n" + name(items[i]);
    if (items.size() > kNamedInBox)
        text += "\n... and " + std::to_string(items.size() - kNamedInBox) + " more.";
    return text;
}

// The flush failed: the files are in place but may not survive a power cut.
std::string FlushFailed(const std::string& what, const std::string& folder, const std::string& reason)
{
    return what + " " + Quoted(folder) + " may not be safely on disk: " + reason;
}

// How many items a batch that went to its end wrote where; never a word of success when it wrote
// nothing (the files were already there).
std::string Written(const TBatchResult& r, const std::string& items, const std::string& done, const std::string& folder)
{
    if (r.Written == 0)
        return "Nothing new was written to " + Quoted(folder) + ".";
    return std::to_string(r.Written) + " of " + std::to_string(r.Requested) + " " + items
        + (r.Requested == 1 ? " was " : "s were ") + done + " " + Quoted(folder) + ".";
}

std::string ExportCancelled(const TBatchResult& r, const std::string& folder, const std::string& kept)
{
    return "Export cancelled: " + std::to_string(r.Written + r.AlreadyThere) + " of " + std::to_string(r.Requested)
        + " messages were exported to " + Quoted(folder) + "; the files written are " + kept + ".";
}

void ExportInWindow(const TBatchResult& r, const std::string& folder, TBatchReport& report)
{
    if (!r.Failures.empty()) {
        std::string text = std::to_string(r.Failures.size()) + " of " + std::to_string(r.Done())
            + " messages could not be exported to " + Quoted(folder) + ":\n";
        text += NamedLines(r.Failures,
            [](const TMessageFailure& f) { return RecoveredEmailFileName(std::string(), f.Num) + ": " + f.Reason; });
        if (r.Failures.size() < r.Done())
            text += "\n\nThe rest were exported.";
        report.Problems.push_back(text);
    }
    if (!r.FlushFailure.empty())
        report.Problems.push_back(
            FlushFailed("The exported files in", folder, "flushing them to disk failed. " + r.FlushFailure));
    if (r.Cancelled)
        report.Summary.push_back(ExportCancelled(r, folder, "kept"));
    else if (report.Problems.empty() && r.Stopped.empty())
        report.Summary.push_back(Written(r, "message", "exported to", folder));
    // An export never writes over a file: say where the messages went when it was not the usual name.
    if (!r.Renamed.empty())
        report.Summary.push_back(std::to_string(r.Renamed.size())
            + " messages were written under new names, because files with other contents already had their names:"
            + NamedLines(r.Renamed, LastElement));
    if (r.AlreadyThere > 0)
        report.Summary.push_back(std::to_string(r.AlreadyThere)
            + " messages were already in the folder with the same contents and were left as they were.");
}

void ExportOnCommandLine(const TBatchResult& r, const std::string& folder, TBatchReport& report)
{
    for (const TMessageFailure& failure : r.Failures)
        report.Problems.push_back("message " + std::to_string(failure.Num) + ": " + failure.Reason);
    if (!r.FlushFailure.empty())
        report.Problems.push_back(
            FlushFailed("The files written to", folder, "flushing them failed. " + r.FlushFailure));
    if (r.Cancelled)
        report.Problems.push_back(ExportCancelled(r, folder, "kept and flushed"));
    report.Summary.push_back(std::to_string(r.Written + r.AlreadyThere) + " of " + std::to_string(r.Requested)
        + " messages exported to " + Quoted(folder) + ".");
    for (const std::string& renamed : r.Renamed)
        report.Summary.push_back("Written under a new name, another file had the name: " + renamed);
    if (r.AlreadyThere > 0)
        report.Summary.push_back(
            std::to_string(r.AlreadyThere) + " were already there with the same contents and were left as they were.");
}

// A restore writes one mail file: file is where it stands (empty when none was written).
void Restore(
    const TBatchResult& r, const std::string& folder, const std::string& file, TReportStyle style, TBatchReport& report)
{
    const bool window = style == TReportStyle::Window;
    if (window && !r.Failures.empty())
        report.Problems.push_back(std::to_string(r.Failures.size()) + " of " + std::to_string(r.Requested)
            + " messages could not be restored into " + Quoted(folder) + ":\n"
            + NamedLines(r.Failures,
                [](const TMessageFailure& f) { return "message " + std::to_string(f.Num) + ": " + f.Reason; }));
    if (!window)
        for (const TMessageFailure& failure : r.Failures)
            report.Problems.push_back("message " + std::to_string(failure.Num) + ": " + failure.Reason);
    if (!r.FlushFailure.empty())
        report.Problems.push_back(window
                ? FlushFailed("The new mail folder in", folder, "flushing it to disk failed. " + r.FlushFailure)
                : FlushFailed("The files written to", folder, "flushing them failed. " + r.FlushFailure));
    if (!r.CheckFailure.empty())
        report.Problems.push_back("The new mail folder " + Quoted(file)
            + " does not read back as the messages restored: " + r.CheckFailure
            + ". It is kept for inspection; do not rely on it.");
    if (r.AlreadyThere > 0) {
        report.Summary.push_back(
            "A mail folder with the very same messages is already there: " + Quoted(file) + ". Nothing was written.");
    } else if (r.Cancelled) {
        (window ? report.Summary : report.Problems)
            .push_back("Restore cancelled: " + std::to_string(r.Written) + " of " + std::to_string(r.Requested)
                + " messages were restored into the new mail folder " + Quoted(file.empty() ? folder : file)
                + (window ? "; the messages written are kept." : "; the messages written are kept and flushed."));
    } else if (!file.empty()) {
        report.Summary.push_back(window ? std::to_string(r.Written) + " of " + std::to_string(r.Requested)
                    + " messages were restored into the new mail folder " + Quoted(file) + "."
                                        : std::to_string(r.Written) + " of " + std::to_string(r.Requested)
                    + " messages restored into the mail folder " + Quoted(file) + ".");
    }
}

// "1 attachment was <what>", "3 attachments were <what>".
std::string Attachments(size_t count, const std::string& what)
{
    return std::to_string(count) + (count == 1 ? " attachment was " : " attachments were ") + what;
}

void Attachments(const TBatchResult& r, const std::string& folder, TBatchReport& report)
{
    if (!r.Failures.empty()) {
        std::string text = std::to_string(r.Failures.size()) + " of " + std::to_string(r.Requested)
            + " attachments could not be saved:";
        for (const TMessageFailure& failure : r.Failures)
            text += "\n" + failure.Reason;
        report.Problems.push_back(text);
    }
    if (!r.FlushFailure.empty())
        report.Problems.push_back(
            FlushFailed("The saved attachments in", folder, "flushing them to disk failed. " + r.FlushFailure));
    if (r.Cancelled)
        report.Summary.push_back("Saving cancelled: " + std::to_string(r.Written + r.AlreadyThere) + " of "
            + std::to_string(r.Requested) + " attachments were saved to " + Quoted(folder)
            + "; the files written are kept.");
    else if (r.Failures.size() < r.Requested)
        report.Summary.push_back(Written(r, "attachment", "saved to", folder));
    // Never written over another file: the new names, and the files found already there.
    if (!r.Renamed.empty())
        report.Summary.push_back(Attachments(r.Renamed.size(), "saved under a new name")
            + ", because files with other contents already had the names:" + NamedLines(r.Renamed, LastElement));
    if (r.AlreadyThere > 0)
        report.Summary.push_back(Attachments(r.AlreadyThere, "already in the folder with the same contents") + ", so "
            + (r.AlreadyThere == 1 ? "it was" : "they were") + " skipped.");
}

// The batch ended early on its own: why, and how many items were left unwritten.
std::string Stopped(const TBatchResult& r, TBatchJob job)
{
    const char* items = job == TBatchJob::Attachments ? " attachments" : " messages";
    return r.Stopped + " " + std::to_string(r.Requested - std::min(r.Requested, r.Done())) + " of "
        + std::to_string(r.Requested) + items + " were not written.";
}

} // namespace

void TBatchResult::Count(const TNewFile& file)
{
    if (file.AlreadyThere) {
        ++AlreadyThere;
        return;
    }
    ++Written;
    if (file.Renamed)
        Renamed.push_back(file.Path);
}

void TBatchResult::Flush(TFolderFlush& flush)
{
    try {
        flush.Flush();
    } catch (const EFlushError& e) {
        FlushFailure = e.Reason();
    }
}

std::string TBatchReport::Text() const
{
    std::string text;
    for (const std::vector<std::string>* part : { &Problems, &Summary })
        for (const std::string& paragraph : *part)
            text += (text.empty() ? "" : "\n\n") + paragraph;
    return text;
}

TBatchReport RenderBatchResult(
    const TBatchResult& result, TBatchJob job, const std::string& folder, const std::string& file, TReportStyle style)
{
    TBatchReport report;
    switch (job) {
    case TBatchJob::Export:
        if (style == TReportStyle::Window)
            ExportInWindow(result, folder, report);
        else
            ExportOnCommandLine(result, folder, report);
        break;
    case TBatchJob::Restore:
        Restore(result, folder, file, style, report);
        break;
    case TBatchJob::Attachments:
        Attachments(result, folder, report);
        break;
    }
    if (!result.Stopped.empty())
        report.Problems.insert(report.Problems.begin(), Stopped(result, job));
    report.Problem = !result.Failures.empty() || !result.FlushFailure.empty() || !result.Stopped.empty()
        || !result.CheckFailure.empty();
    report.Title = report.Problem ? "Error" : "Information";
    return report;
}

std::string NamedInBox(const std::vector<std::string>& names)
{
    return NamedLines(names, [](const std::string& name) { return name; });
}

std::unique_ptr<TTargetFolder> OpenBatchFolder(const std::string& folder, TBatchResult& result)
{
    try {
        return std::make_unique<TTargetFolder>(folder);
    } catch (const EFileError& e) {
        result.Stopped = e.what();
        return nullptr;
    }
}

} // namespace quillmend
