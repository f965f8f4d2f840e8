// The command line's side of the decoding module (mime/mimemodule.h): each function the rest of
// the code calls for decoding is defined here by a call into the module, which is opened from
// the window program's folder (a fixed place relative to this program's own file, never one the
// environment or the working folder names) on the first such call and stays open until the
// program ends. Linked into the command line instead of the code the module holds.

#include "mime/gmimeheader.h"
#include "mime/messageparts.h"
#include "mime/mimemodule.h"
#include "platform/casefold.h"
#include "platform/fileerror.h"
#include "platform/messagecatalog.h"
#include "platform/programexec.h"
#include "platform/sharedmodule.h"

#include <string>

#ifndef QUILLMEND_MODULE_FOLDER
#define QUILLMEND_MODULE_FOLDER "."
#endif
#ifndef QUILLMEND_VERSION
#define QUILLMEND_VERSION "0"
#endif

namespace quillmend {

namespace {

struct TLoadedModule {
    TSharedModule Module;
    const TMimeModuleEntries* Entries;

    explicit TLoadedModule(const std::string& path)
        : Module(path)
        , Entries(reinterpret_cast<const TMimeModuleEntries* (*)()>(Module.Symbol(QUILLMEND_MIME_MODULE_ENTRIES))())
    {
        if (std::string(Entries->Version) != QUILLMEND_VERSION)
            throw EFileError("Cannot load the program's module", path,
                "It belongs to version " + std::string(Entries->Version) + ", this program is " QUILLMEND_VERSION ".");
        if (!OpenedCatalogFolder().empty())
            Entries->OpenCatalog(OpenedCatalogFolder());
    }
};

// The module, opened on the first call (by one thread; others wait). A failure is thrown again on
// every call.
const TMimeModuleEntries& Module()
{
    static const TLoadedModule loaded(ProgramFolder() + "/" QUILLMEND_MODULE_FOLDER "/" + kMimeModuleFile);
    return *loaded.Entries;
}

} // namespace

int32_t FoldCase(int32_t c)
{
    return Module().FoldCase(c);
}

std::optional<int64_t> GMimeDateSeconds(const std::string& line)
{
    return Module().DateSeconds(line);
}

bool GMimeConvert(std::string& out, const std::string& charset, std::string_view bytes)
{
    return Module().Convert(out, charset, bytes);
}

TDecodedSearchResult SearchDecodedMessage(
    const TReadOnlyFile& File, int64_t Start, int64_t End, const TCaseFoldSearcher& Keyword)
{
    return Module().SearchDecoded(File, Start, End, Keyword);
}

bool DecodedMessageContains(const TReadOnlyFile& File, int64_t Start, int64_t End, const TCaseFoldSearcher& Keyword)
{
    return SearchDecodedMessage(File, Start, End, Keyword).Found;
}

std::string NormalisedKeyword(std::string_view Keyword)
{
    return Module().NormalisedKeyword(Keyword);
}

} // namespace quillmend
