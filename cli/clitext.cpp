/*
 * Joins the program's folder to a build-time relative path and opens the catalog there.
 */
#include "cli/clitext.h"

#ifndef QUILLMEND_LOCALE_FOLDER
#define QUILLMEND_LOCALE_FOLDER "../share/locale"
#endif

namespace quillmend {

void OpenCliCatalog(const std::string& programFolder)
{
    OpenMessageCatalog(kMessageDomain, programFolder + "/" QUILLMEND_LOCALE_FOLDER);
}

} // namespace quillmend
