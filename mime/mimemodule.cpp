/*
 * Gathers the module's decoding functions in one constant table, so that a single symbol lookup
 * reaches them.
 */
#include "mime/mimemodule.h"

#include "mime/gmimeheader.h"
#include "platform/casefold.h"
#include "platform/messagecatalog.h"

#ifndef QUILLMEND_VERSION
#define QUILLMEND_VERSION "0"
#endif

extern "C" __attribute__((visibility("default"))) const quillmend::TMimeModuleEntries* QuillmendMimeModuleEntries()
{
    using namespace quillmend;
    // Entries match the struct's fields by position, so both orders must change together; being
    // static, the table outlives the call that returns its address.
    static const TMimeModuleEntries entries = {
        QUILLMEND_VERSION,
        FoldCase,
        GMimeDateSeconds,
        GMimeConvert,
        SearchDecodedMessage,
        NormalisedKeyword,
        [](const std::string& folder) { OpenMessageCatalog(kMessageDomain, folder); },
    };
    return &entries;
}
