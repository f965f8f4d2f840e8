/*
 * Counts what a batch of exports, restores or attachments did and turns those counts into the text
 * shown to the user. While a batch runs, its outcome gathers in a TBatchResult: each new file is
 * counted, a failed flush is noted, and a target folder that cannot be opened is recorded as the
 * reason for stopping. Afterwards RenderBatchResult picks the wording by job and style and fills a
 * TBatchReport with two lists of paragraphs, problems and summary, which Text joins into one. The
 * renderers only read the result, so the same one can be rendered in either style.
 */
#include "mailbox/batchresult.h"

#include "mailbox/messageexport.h"
#include "platform/messagecatalog.h"

#include <algorithm>

namespace quillmend {

namespace {

// How many failed items (and new names) a box names; the rest it only counts.
constexpr size_t kNamedInBox = 5;

std::string Num(size_t n)
{
    return std::to_string(n);
}

// The first kNamedInBox lines, one per item, then how many more there are.
template <class TItems, class TName> std::string NamedLines(const TItems& items, TName name)
{
    // Each line begins with its own line break, so the text can follow a heading directly, and an
    // empty list gives an empty string. Seven items give five lines and then "... and 2 more."
    std::string text;
    for (size_t i = 0; i < items.size() && i < kNamedInBox; ++i)
        text += "\n" + name(items[i]);
    if (items.size() > kNamedInBox)
        text += "\n"
            + TrN(QT_TRANSLATE_N_NOOP("quillmend-cli", "... and %n more."), "... and %n more.",
                items.size() - kNamedInBox);
    return text;
}

// "message 12: <reason>", as the command line's problems and a restore's box name a message.
std::string MessageFailure(const TMessageFailure& f)
{
    return Tr(QT_TRANSLATE_NOOP("quillmend-cli", "message %1: %2"), { Num(f.Num), f.Reason });
}

// The flush failed: the files are in place but may not survive a power cut.
std::string FlushFailed(TBatchJob job, TReportStyle style, const std::string& folder, const std::string& reason)
{
    // The command line has one wording for all jobs, so it returns before job is looked at.
    if (style == TReportStyle::CommandLine)
        return Tr(QT_TRANSLATE_NOOP("quillmend-cli",
                      "The files written to \"%1\" may not be safely on disk: flushing them failed. %2"),
            { folder, reason });
    switch (job) {
    case TBatchJob::Export:
        return Tr(QT_TRANSLATE_NOOP("quillmend-cli",
                      "The exported files in \"%1\" may not be safely on disk: flushing them to disk failed. %2"),
            { folder, reason });
    case TBatchJob::Restore:
        return Tr(QT_TRANSLATE_NOOP("quillmend-cli",
                      "The new mail folder in \"%1\" may not be safely on disk: flushing it to disk failed. %2"),
            { folder, reason });
    // Attachments leave the switch for the return below it, which also gives the function a value
    // on every path.
    case TBatchJob::Attachments:
        break;
    }
    return Tr(QT_TRANSLATE_NOOP("quillmend-cli",
                  "The saved attachments in \"%1\" may not be safely on disk: flushing them to disk failed. %2"),
        { folder, reason });
}

// How many items a batch that went to its end wrote where; never a word of success when it wrote
// nothing (the files were already there).
std::string Written(const TBatchResult& r, TBatchJob job, const std::string& folder)
{
    // Only newly written files count here. If all 3 messages of an export were there before, this
    // says that nothing new was written, and the caller's paragraph on AlreadyThere explains why.
    if (r.Written == 0)
        return Tr(QT_TRANSLATE_NOOP("quillmend-cli", "Nothing new was written to \"%1\"."), { folder });
    if (job == TBatchJob::Attachments)
        return TrN(QT_TRANSLATE_N_NOOP("quillmend-cli", "%1 of %n attachments were saved to \"%2\"."),
            "%1 of %n attachment was saved to \"%2\".", r.Requested, { Num(r.Written), folder });
    return TrN(QT_TRANSLATE_N_NOOP("quillmend-cli", "%1 of %n messages were exported to \"%2\"."),
        "%1 of %n message was exported to \"%2\".", r.Requested, { Num(r.Written), folder });
}

// Problems are filled before the summary is chosen, because the choice looks at whether there are
// any.
void ExportInWindow(const TBatchResult& r, const std::string& folder, TBatchReport& report)
{
    if (!r.Failures.empty()) {
        // The failures are counted against Done(), not Requested, so a batch that ended early does
        // not speak of messages it never came to.
        std::string text
            = TrN(QT_TRANSLATE_N_NOOP("quillmend-cli", "%1 of %n messages could not be exported to \"%2\":"),
                  "%1 of %n messages could not be exported to \"%2\":", r.Done(), { Num(r.Failures.size()), folder })
            + "\n";
        text += NamedLines(r.Failures,
            [](const TMessageFailure& f) { return RecoveredEmailFileName(std::string(), f.Num) + ": " + f.Reason; });
        // Left out when everything done has failed, as there is then no rest to speak of.
        if (r.Failures.size() < r.Done())
            text += "\n\n" + Tr(QT_TRANSLATE_NOOP("quillmend-cli", "The rest were exported."));
        report.Problems.push_back(text);
    }
    if (!r.FlushFailure.empty())
        report.Problems.push_back(FlushFailed(TBatchJob::Export, TReportStyle::Window, folder, r.FlushFailure));
    // The success line needs an empty problem list, so a failed message or a failed flush keeps it
    // away. Stopped is tested on its own because RenderBatchResult adds that paragraph only after
    // this function has returned. A cancelled export adds the files already there to its count: 3
    // written and 1 found of 10 gives "4 of 10".
    if (r.Cancelled)
        report.Summary.push_back(TrN(QT_TRANSLATE_N_NOOP("quillmend-cli",
                                         "Export cancelled: %1 of %n messages were exported to \"%2\"; the files "
                                         "written are kept."),
            "Export cancelled: %1 of %n messages were exported to \"%2\"; the files written are kept.", r.Requested,
            { Num(r.Written + r.AlreadyThere), folder }));
    else if (report.Problems.empty() && r.Stopped.empty())
        report.Summary.push_back(Written(r, TBatchJob::Export, folder));
    // An export never writes over a file: say where the messages went when it was not the usual name.
    if (!r.Renamed.empty())
        report.Summary.push_back(TrN(QT_TRANSLATE_N_NOOP("quillmend-cli",
                                         "%n messages were written under new names, because files with other "
                                         "contents already had their names:"),
                                     "%n messages were written under new names, because files with other contents "
                                     "already had their names:",
                                     r.Renamed.size())
            + NamedLines(r.Renamed, LastElement));
    if (r.AlreadyThere > 0)
        report.Summary.push_back(TrN(QT_TRANSLATE_N_NOOP("quillmend-cli",
                                         "%n messages were already in the folder with the same contents and were "
                                         "left as they were."),
            "%n messages were already in the folder with the same contents and were left as they were.",
            r.AlreadyThere));
}

// Unlike the window's text, this names every failure and every new name, each in a paragraph of
// its own, without the limit of kNamedInBox.
void ExportOnCommandLine(const TBatchResult& r, const std::string& folder, TBatchReport& report)
{
    for (const TMessageFailure& failure : r.Failures)
        report.Problems.push_back(MessageFailure(failure));
    if (!r.FlushFailure.empty())
        report.Problems.push_back(FlushFailed(TBatchJob::Export, TReportStyle::CommandLine, folder, r.FlushFailure));
    // Here a cancel goes among the problems, while the window tells it in the summary.
    if (r.Cancelled)
        report.Problems.push_back(TrN(QT_TRANSLATE_N_NOOP("quillmend-cli",
                                          "Export cancelled: %1 of %n messages were exported to \"%2\"; the files "
                                          "written are kept and flushed."),
            "Export cancelled: %1 of %n messages were exported to \"%2\"; the files written are kept and flushed.",
            r.Requested, { Num(r.Written + r.AlreadyThere), folder }));
    // Said in every case, also after failures or a cancel, so the output always holds the total.
    // Files already there are counted in: 3 written and 2 found of 5 gives "5 of 5".
    report.Summary.push_back(TrN(QT_TRANSLATE_N_NOOP("quillmend-cli", "%1 of %n messages exported to \"%2\"."),
        "%1 of %n messages exported to \"%2\".", r.Requested, { Num(r.Written + r.AlreadyThere), folder }));
    for (const std::string& renamed : r.Renamed)
        report.Summary.push_back(
            Tr(QT_TRANSLATE_NOOP("quillmend-cli", "Written under a new name, another file had the name: %1"),
                { renamed }));
    if (r.AlreadyThere > 0)
        report.Summary.push_back(TrN(QT_TRANSLATE_N_NOOP("quillmend-cli",
                                         "%n were already there with the same contents and were left as they were."),
            "%n were already there with the same contents and were left as they were.", r.AlreadyThere));
}

// A restore writes one mail file: file is where it stands (empty when none was written).
void Restore(
    const TBatchResult& r, const std::string& folder, const std::string& file, TReportStyle style, TBatchReport& report)
{
    const bool window = style == TReportStyle::Window;
    // The window gets one paragraph with a heading and a limited list; the command line gets one
    // paragraph per failure.
    if (window && !r.Failures.empty())
        report.Problems.push_back(
            TrN(QT_TRANSLATE_N_NOOP("quillmend-cli", "%1 of %n messages could not be restored into \"%2\":"),
                "%1 of %n messages could not be restored into \"%2\":", r.Requested, { Num(r.Failures.size()), folder })
            + "\n" + NamedLines(r.Failures, MessageFailure));
    if (!window)
        for (const TMessageFailure& failure : r.Failures)
            report.Problems.push_back(MessageFailure(failure));
    if (!r.FlushFailure.empty())
        report.Problems.push_back(FlushFailed(TBatchJob::Restore, style, folder, r.FlushFailure));
    // This does not replace the summary: the count of messages restored still follows below, so
    // the reader gets both the warning and the name of the file it is about.
    if (!r.CheckFailure.empty())
        report.Problems.push_back(Tr(QT_TRANSLATE_NOOP("quillmend-cli",
                                         "The new mail folder \"%1\" does not read back as the messages restored: "
                                         "%2. It is kept for inspection; do not rely on it."),
            { file, r.CheckFailure }));
    // At most one of these endings is told, and the order decides which: a folder found already
    // there wins over a cancel, since nothing was written then. With no file and no cancel there
    // is no summary at all, and the problems have to speak for themselves.
    if (r.AlreadyThere > 0) {
        report.Summary.push_back(Tr(QT_TRANSLATE_NOOP("quillmend-cli",
                                        "A mail folder with the very same messages is already there: \"%1\". "
                                        "Nothing was written."),
            { file }));
    } else if (r.Cancelled) {
        // A cancel may come before any file stands, so the folder is named instead. The
        // conditional below yields a reference to one of the report's own lists, not a copy, so
        // the paragraph lands in the report.
        const std::string into = file.empty() ? folder : file;
        (window ? report.Summary : report.Problems)
            .push_back(window ? TrN(QT_TRANSLATE_N_NOOP("quillmend-cli",
                                        "Restore cancelled: %1 of %n messages were restored into the new mail folder "
                                        "\"%2\"; the messages written are kept."),
                           "Restore cancelled: %1 of %n messages were restored into the new mail folder \"%2\"; "
                           "the messages written are kept.",
                           r.Requested, { Num(r.Written), into })
                              : TrN(QT_TRANSLATE_N_NOOP("quillmend-cli",
                                        "Restore cancelled: %1 of %n messages were restored into the new mail folder "
                                        "\"%2\"; the messages written are kept and flushed."),
                                  "Restore cancelled: %1 of %n messages were restored into the new mail folder "
                                  "\"%2\"; the messages written are kept and flushed.",
                                  r.Requested, { Num(r.Written), into }));
    } else if (!file.empty()) {
        report.Summary.push_back(window
                ? TrN(QT_TRANSLATE_N_NOOP(
                          "quillmend-cli", "%1 of %n messages were restored into the new mail folder \"%2\"."),
                    "%1 of %n messages were restored into the new mail folder \"%2\".", r.Requested,
                    { Num(r.Written), file })
                : TrN(QT_TRANSLATE_N_NOOP("quillmend-cli", "%1 of %n messages restored into the mail folder \"%2\"."),
                    "%1 of %n messages restored into the mail folder \"%2\".", r.Requested, { Num(r.Written), file }));
    }
}

// There is no style to choose here: attachments are told in the window's wording whatever style
// RenderBatchResult was given.
void Attachments(const TBatchResult& r, const std::string& folder, TBatchReport& report)
{
    if (!r.Failures.empty()) {
        std::string text = TrN(QT_TRANSLATE_N_NOOP("quillmend-cli", "%1 of %n attachments could not be saved:"),
            "%1 of %n attachments could not be saved:", r.Requested, { Num(r.Failures.size()) });
        // All failures are listed, without the limit the other window texts keep, and by their
        // reason alone, so the reason has to say which attachment it is about.
        for (const TMessageFailure& failure : r.Failures)
            text += "\n" + failure.Reason;
        report.Problems.push_back(text);
    }
    if (!r.FlushFailure.empty())
        report.Problems.push_back(FlushFailed(TBatchJob::Attachments, TReportStyle::Window, folder, r.FlushFailure));
    // Other than for an export, the count is given beside failures too: 3 asked for, 1 failed and
    // 2 written gives the problem and "2 of 3". Only when all of them failed is it left out.
    if (r.Cancelled)
        report.Summary.push_back(TrN(QT_TRANSLATE_N_NOOP("quillmend-cli",
                                         "Saving cancelled: %1 of %n attachments were saved to \"%2\"; the files "
                                         "written are kept."),
            "Saving cancelled: %1 of %n attachments were saved to \"%2\"; the files written are kept.", r.Requested,
            { Num(r.Written + r.AlreadyThere), folder }));
    else if (r.Failures.size() < r.Requested)
        report.Summary.push_back(Written(r, TBatchJob::Attachments, folder));
    // Never written over another file: the new names, and the files found already there.
    if (!r.Renamed.empty())
        report.Summary.push_back(TrN(QT_TRANSLATE_N_NOOP("quillmend-cli",
                                         "%n attachments were saved under a new name, because files with other "
                                         "contents already had the names:"),
                                     "%n attachment was saved under a new name, because files with other contents "
                                     "already had the names:",
                                     r.Renamed.size())
            + NamedLines(r.Renamed, LastElement));
    if (r.AlreadyThere > 0)
        report.Summary.push_back(TrN(QT_TRANSLATE_N_NOOP("quillmend-cli",
                                         "%n attachments were already in the folder with the same contents, so they "
                                         "were skipped."),
            "%n attachment was already in the folder with the same contents, so it was skipped.", r.AlreadyThere));
}

// The batch ended early on its own: why, and how many items were left unwritten.
std::string Stopped(const TBatchResult& r, TBatchJob job)
{
    // The sizes are unsigned, so min keeps the difference from wrapping round to a huge number
    // should Done() exceed Requested. With 10 requested and Done() at 4, 6 are left.
    const std::string left = Num(r.Requested - std::min(r.Requested, r.Done()));
    if (job == TBatchJob::Attachments)
        return TrN(QT_TRANSLATE_N_NOOP("quillmend-cli", "%1 %2 of %n attachments were not written."),
            "%1 %2 of %n attachments were not written.", r.Requested, { r.Stopped, left });
    return TrN(QT_TRANSLATE_N_NOOP("quillmend-cli", "%1 %2 of %n messages were not written."),
        "%1 %2 of %n messages were not written.", r.Requested, { r.Stopped, left });
}

} // namespace

void TBatchResult::Count(const TNewFile& file)
{
    // A file found already there is not counted as written, so each call raises exactly one of the
    // two counters and their sum is the number of files counted. A renamed file is a written one
    // whose path is kept as well.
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
    // Only a flush error becomes part of the result; any other exception goes on to the caller.
    // FlushFailure stays as it was when the flush succeeds.
    try {
        flush.Flush();
    } catch (const EFlushError& e) {
        FlushFailure = e.Reason();
    }
}

std::string TBatchReport::Text() const
{
    std::string text;
    // Problems come first. The blank line is put before each paragraph except the first, so the
    // text neither begins nor ends with one, and an empty report gives an empty string.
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
    // Put in front once the job's paragraphs are there, so the reason the batch ended early is
    // read first. Added before them, it would change what a renderer sees when it tests for an
    // empty problem list.
    if (!result.Stopped.empty())
        report.Problems.insert(report.Problems.begin(), Stopped(result, job));
    // Taken from the result, not from the list of problems. A cancel alone is therefore no problem
    // and keeps the title "Information", even on the command line, where its paragraph stands in
    // Problems.
    report.Problem = !result.Failures.empty() || !result.FlushFailure.empty() || !result.Stopped.empty()
        || !result.CheckFailure.empty();
    report.Title = report.Problem ? Tr(QT_TRANSLATE_NOOP("quillmend-cli", "Error"))
                                  : Tr(QT_TRANSLATE_NOOP("quillmend-cli", "Information"));
    return report;
}

// Gives other boxes the same limit and the same closing count as the reports here.
std::string NamedInBox(const std::vector<std::string>& names)
{
    return NamedLines(names, [](const std::string& name) { return name; });
}

std::unique_ptr<TTargetFolder> OpenBatchFolder(const std::string& folder, TBatchResult& result)
{
    // A folder that cannot be opened ends the batch before its first item: the reason goes into
    // Stopped, where RenderBatchResult finds it, and the caller must test for null before using
    // the folder. Exceptions other than EFileError pass through.
    try {
        return std::make_unique<TTargetFolder>(folder);
    } catch (const EFileError& e) {
        result.Stopped = e.what();
        return nullptr;
    }
}

} // namespace quillmend
