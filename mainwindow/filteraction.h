#pragma once

#include "jobs/filterjob.h"
#include "jobs/listedsource.h"
#include "jobs/mailfileslist.h"
#include "mainwindow/dialogs.h"

#include <QString>

namespace quillmend {

class TMessageList;

// Lists the messages of the listed source that the filter lets through (FilterMessages), each
// row shown as soon as it is found. Without a keyword only the index is looked at. The search of
// the raw bytes keeps the window answering; the search of the decoded text, many times slower,
// shows its progress in a progress window where the user can stop it: the matches found until
// then stay listed.
class TFilterAction {
public:
    TFilterAction(IDialogs& Dialogs, TMessageList& List);

    // Bodies: the listed source open, to read the bodies from for a keyword (null: opened here
    // when needed, checked to be the file the index is of). OnlyOnDisk: of a carved source, only
    // the messages no mail file holds are looked at. A list of several mail files reads each from
    // its own (FilterListed); the ones that could not be searched go to NotSearched.
    TFilterResult Run(const TListedSource& Listed, const TMessageFilter& Filter, const TReadOnlyFile* Bodies,
        bool OnlyOnDisk = false, std::vector<TPartNotSearched>* NotSearched = nullptr);
    // What the status bar says of a search that did not look at everything it was asked to:
    // stopped by the user, messages it could not search whole or not read at all (the first
    // one's reason). Empty otherwise.
    static QString Note(const TFilterResult& Result, size_t Total);

private:
    // The rows found last shown.
    TFilterResult Done(TFilterResult Result);

    IDialogs& FDialogs;
    TMessageList& FList;
};

} // namespace quillmend
