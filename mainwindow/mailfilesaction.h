#pragma once

#include "jobs/filterjob.h"
#include "jobs/mailfileslist.h"
#include "mainwindow/dialogs.h"

#include <QString>
#include <functional>
#include <string>
#include <vector>

namespace quillmend {

class TMessageList;

// Lists the messages of several mail files in one list ("All mail files"): the files are read on
// every core (ListMailFiles) with a progress window that names the file just done and counts
// files and messages; the list fills as each file is done, and Cancel keeps the files done.
class TMailFilesAction {
public:
    TMailFilesAction(IDialogs& Dialogs, TMessageList& List);

    // While the files are read the list shows the messages of the files done that Filter lets
    // through by the index alone (none while a keyword is on: those are found once all are
    // read); Shown is called after each file's rows show.
    TFilesListed Run(
        const std::vector<std::string>& Paths, const TMessageFilter& Filter, const std::function<void()>& Shown) const;

    // The status bar's note on a listing: files and messages, the time, a cancel, files not read.
    static QString Note(const TFilesListed& Listed, double Seconds);
    // What the box says of the files that could not be read, or were read in part, each named
    // with its reason; empty when every file was read whole.
    static QString ProblemsText(const TFilesListed& Listed);

private:
    IDialogs& FDialogs;
    TMessageList& FList;
};

} // namespace quillmend
