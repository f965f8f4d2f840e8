/*
 * Checks that a file written through TAtomicFileWriter appears under its final name complete or
 * not at all, and that the folder probe and the folder flush report failure by returning false. A
 * writer is constructed with its target, takes any number of Write calls and ends with Commit;
 * destroying it without Commit abandons the write. Several tests list the folder as well as
 * reading the file, since a left-over temporary file would show only in the listing.
 */
#include "platform/safewrite.h"

#include "exporttestsupport.h"
#include "support/tempdir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

namespace {

std::string In(const TTempDir& dir, const std::string& name)
{
    return (dir.Path() / name).string();
}

// The mask can be read only by setting a new one. It belongs to the whole process, so it is put
// back before anything creates a file.
mode_t CurrentUmask()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return mask;
}

} // namespace

TEST(AtomicFileWriter, CommitPutsTheWholeFileUnderItsNameAndNothingElse)
{
    TTempDir dir;
    const std::string target = In(dir, "out.eml");
    {
        TAtomicFileWriter writer(target);
        writer.Write("From - Mon\r\n");
        // The length is given because a view made from the bare literal would end at the NUL: 4 +
        // 1 + 8 + 2 = 15 bytes. With the 12 bytes of the first write, that makes the 27 compared
        // below.
        writer.Write(std::string_view("body\0with nul\r\n", 15));
        EXPECT_FALSE(fs::exists(target)) << "the final name appears only at commit";
        writer.Commit();
    }
    EXPECT_EQ(ReadWholeFile(target), std::string("From - Mon\r\nbody\0with nul\r\n", 27));
    EXPECT_THAT(FolderEntries(dir.Path()), ElementsAre("out.eml"));
    struct stat st { };
    ASSERT_EQ(::stat(target.c_str(), &st), 0);
    // The mask 07777 strips the file type bits from st_mode. With a umask of 022 the expected mode
    // is 0644, with 077 it is 0600.
    EXPECT_EQ(st.st_mode & 07777, 0644 & ~CurrentUmask());
}

TEST(AtomicFileWriter, AbandonedWriteLeavesTheEarlierFileAndNoTemporaryFile)
{
    TTempDir dir;
    const std::string target = dir.Write("out.eml", "earlier export");
    {
        // The inner block destroys the writer without a Commit, so the checks after it see what an
        // abandoned write leaves behind.
        TAtomicFileWriter writer(target);
        writer.Write("half a mess");
    }
    EXPECT_EQ(ReadWholeFile(target), "earlier export");
    EXPECT_THAT(FolderEntries(dir.Path()), ElementsAre("out.eml"));
}

TEST(AtomicFileWriter, ReplacesASymbolicLinkInsteadOfWritingThroughIt)
{
    TTempDir dir;
    const std::string elsewhere = dir.Write("elsewhere/precious.txt", "the user's own file");
    const std::string target = In(dir, "out.eml");
    fs::create_symlink(elsewhere, target);

    // The writer is still in scope during the checks, so Commit alone must have put the file in
    // place.
    TAtomicFileWriter writer(target);
    writer.Write("message");
    writer.Commit();

    EXPECT_FALSE(fs::is_symlink(target));
    EXPECT_EQ(ReadWholeFile(target), "message");
    EXPECT_EQ(ReadWholeFile(elsewhere), "the user's own file");
}

TEST(AtomicFileWriter, FolderBelowARegularFileGivesACreateErrorNamingFileAndReason)
{
    TTempDir dir;
    const std::string notAFolder = dir.Write("plain-file", "x");
    const std::string target = notAFolder + "/out.eml";
    try {
        // The constructor itself has to throw; nothing is written in this test.
        TAtomicFileWriter writer(target);
        FAIL() << "creation should have failed";
    } catch (const EFCreateError& e) {
        EXPECT_EQ(e.FileName(), target);
        EXPECT_THAT(e.what(), HasSubstr("\"" + target + "\""));
        EXPECT_THAT(e.what(), HasSubstr("Not a directory"));
    }
}

TEST(AtomicFileWriter, WriteFailingPartWayLeavesNoPartialFileAndKeepsTheEarlierOne)
{
    TTempDir dir;
    const std::string target = dir.Write("out.eml", "earlier export");
    const std::string big(64 * 1024, 'x');
    try {
        TAtomicFileWriter writer(target);
        // The data is 65536 bytes against a limit of 1000. The error may come from Write or from
        // Commit, and both are inside the try block. The limit is declared last, so it is
        // destroyed before the writer, and both are gone when the handler runs.
        TFileSizeLimit limit(1000);
        writer.Write(big);
        writer.Commit();
        FAIL() << "the write should have failed";
    } catch (const EWriteError& e) {
        EXPECT_EQ(e.FileName(), target);
        EXPECT_THAT(e.what(), HasSubstr("File too large"));
    }
    EXPECT_EQ(ReadWholeFile(target), "earlier export");
    EXPECT_THAT(FolderEntries(dir.Path()), ElementsAre("out.eml"));
}

TEST(AtomicFileWriter, AFolderStandingAtTheFinalNameIsAnErrorAndStaysAsItWas)
{
    TTempDir dir;
    dir.Write("out.eml/inside", "kept");
    const std::string target = In(dir, "out.eml");
    TAtomicFileWriter writer(target);
    writer.Write("message");
    // Construction and Write must succeed, as only Commit is expected to throw. The writer still
    // exists when the folder is listed, so the failed Commit must already have removed the
    // temporary file without waiting for the destructor.
    EXPECT_THROW(writer.Commit(), EFCreateError);
    EXPECT_EQ(ReadWholeFile(target + "/inside"), "kept");
    EXPECT_THAT(FolderEntries(dir.Path()), ElementsAre("out.eml"));
}

TEST(ProbeFolderWritable, WritableFolderIsLeftAsItWas)
{
    TTempDir dir;
    EXPECT_TRUE(ProbeFolderWritable(dir.Path().string()));
    EXPECT_THAT(FolderEntries(dir.Path()), IsEmpty());
}

TEST(ProbeFolderWritable, AUsersOwnCheckDatSurvives)
{
    TTempDir dir;
    // The probe must neither overwrite nor delete a file that already has this name.
    const std::string userFile = dir.Write("check.DAT", "the user's data");
    EXPECT_TRUE(ProbeFolderWritable(dir.Path().string()));
    EXPECT_EQ(ReadWholeFile(userFile), "the user's data");
    EXPECT_THAT(FolderEntries(dir.Path()), ElementsAre("check.DAT"));
}

TEST(ProbeFolderWritable, FoldersThatCannotTakeFilesFail)
{
    TTempDir dir;
    const std::string plainFile = dir.Write("plain-file", "x");
    EXPECT_FALSE(ProbeFolderWritable(plainFile));
    EXPECT_FALSE(ProbeFolderWritable(plainFile + "/below"));
    EXPECT_FALSE(ProbeFolderWritable(In(dir, "missing")));
    // Probing a path that is a regular file must not change its content either.
    EXPECT_EQ(ReadWholeFile(plainFile), "x");
}

TEST(SyncFolder, FlushesAFolderAndReportsAMissingOne)
{
    TTempDir dir;
    EXPECT_TRUE(SyncFolder(dir.Path().string()));
    EXPECT_FALSE(SyncFolder(In(dir, "missing")));
}
