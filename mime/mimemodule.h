#pragma once

#include "mime/messageparts.h"
#include "platform/fileio.h"
#include "platform/foldsearch.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The decoding module: the code that needs GMime, ICU and libxml2, built as a shared module of
// the program's own ("quillmend-mime.so", beside the window program). The command line links none
// of those libraries, so that a command that decodes nothing starts as fast as a small tool; it
// opens the module on the first call that needs it (mime/moduleloader.cpp) and calls through
// these entries. The windows, the tests and the module itself link the same code directly.

#define QUILLMEND_MIME_MODULE_ENTRIES "QuillmendMimeModuleEntries"

namespace quillmend {

// The file name of the module, in the window program's folder.
inline constexpr const char* kMimeModuleFile = "quillmend-mime.so";

struct TMimeModuleEntries {
    // The version the module was built as: a command line only takes the module it was built with.
    const char* Version;
    int32_t (*FoldCase)(int32_t c);
    std::optional<int64_t> (*DateSeconds)(const std::string& line);
    bool (*Convert)(std::string& out, const std::string& charset, std::string_view bytes);
    TDecodedSearchResult (*SearchDecoded)(
        const TReadOnlyFile& file, int64_t start, int64_t end, const TCaseFoldSearcher& keyword);
    std::string (*NormalisedKeyword)(std::string_view keyword);
    // The module's own texts (errors of its reads, notes) in the command line's language: opens
    // the catalogs of folder as OpenMessageCatalog does.
    void (*OpenCatalog)(const std::string& folder);
};

} // namespace quillmend

// The module's one exported symbol (named by QUILLMEND_MIME_MODULE_ENTRIES).
extern "C" const quillmend::TMimeModuleEntries* QuillmendMimeModuleEntries();
