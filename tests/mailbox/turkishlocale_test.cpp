// The user's locale never changes how a mail file is read. The program builds its upper-casing
// table once, from the user's locale, for the keyword only; in Turkish (ISO-8859-9) toupper('i')
// is 0xDD (a dotted capital I), so a header name compared through that table would never be
// "X-Mozilla-Status". Its own program: the table is built once per process, here in Turkish.

#include "mailbox/emailparser.h"
#include "mailbox/emailrange.h"
#include "mailbox/restore.h"
#include "platform/casetable.h"
#include "support/tempdir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace quillmend {

namespace {

// Switches to tr_TR.ISO-8859-9, generating the locale into a folder of its own (LOCPATH) when
// the system does not have it.
bool UseTurkishLocale(const std::filesystem::path& folder)
{
    constexpr const char* kName = "tr_TR.ISO-8859-9";
    if (std::setlocale(LC_ALL, kName))
        return true;
    const std::string command = "localedef -i tr_TR -f ISO-8859-9 '" + (folder / kName).string() + "' >/dev/null 2>&1";
    if (std::system(command.c_str()) != 0)
        return false;
    ::setenv("LOCPATH", folder.c_str(), 1);
    return std::setlocale(LC_ALL, kName) != nullptr;
}

} // namespace

TEST(TurkishLocale, EveryDeletedMessageIsMarkedAndRestoredWhateverTheLocale)
{
    const TTempDir dir;
    ASSERT_TRUE(UseTurkishLocale(dir.Path()))
        << "tr_TR.ISO-8859-9 could not be made: install the package \"locales\" (scripts/deps.sh)";
    InitLocaleUpperTable();
    ASSERT_EQ(LocaleUpperTable()['i'], 0xDD) << "the table is the Turkish one";

    const std::string path = FixturePath("deleted-and-server-deleted.mbox");
    const TEmailArray emails = TEmailParser().ParseFile(path);
    ASSERT_EQ(emails.size(), 6u);
    std::vector<size_t> deleted;
    for (size_t i = 0; i < emails.size(); ++i)
        if (MarkedDeleted(emails[i]))
            deleted.push_back(i);
    EXPECT_THAT(deleted, ::testing::ElementsAre(1, 2, 4));

    // The restore finds the same status lines to clear the deleted flags in.
    const TReadOnlyFile file(path);
    for (size_t num : deleted)
        EXPECT_FALSE(UndeleteEdits(file, emails[num]).empty()) << "message " << num;
    std::setlocale(LC_ALL, "C");
}

} // namespace quillmend
