/*
 * Checks in a real temporary folder that TAtomicFileWriter shows a file under its final name only
 * after a commit, and that a failed or abandoned write leaves what was there before. The writer
 * tests typically prepare the folder, write, then compare the contents and the full list of names,
 * so that a leftover temporary file shows up. The rest covers ProbeFolderWritable, which must
 * leave a folder unchanged, and TFolderFlush, whose system call can be swapped for a function that
 * counts or fails.
 */
#include "platform/safewrite.h"

#include "support/exportsupport.h"
#include "support/tempdir.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace quillmend {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

namespace {

std::string In(const TTempDir& dir, const std::string& name)
{
    return (dir.Path() / name).string();
}

// The umask can be read only by setting it, so the mask is 0 for a moment and then put back. It
// belongs to the whole process: a file another thread made in between would get its mode unmasked.
mode_t CurrentUmask()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return mask;
}

// Whether the file system of folder makes files without a name (O_TMPFILE).
bool MakesUnnamedFiles(const fs::path& folder)
{
    // With O_TMPFILE the path names the folder, not a file, and a refusal by the file system shows
    // as a failed open. Closing the handle drops the file, so the probe leaves nothing behind.
    const int fd = ::open(folder.c_str(), O_WRONLY | O_TMPFILE | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    ::close(fd);
    return true;
}

// Every case runs with a file without a name where the file system offers one (true) and with
// a named temporary file (false), the way taken on file systems that do not.
class AtomicFileWriter : public ::testing::TestWithParam<bool> { };

INSTANTIATE_TEST_SUITE_P(, AtomicFileWriter, ::testing::Bool(),
    [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "UnnamedTemporary" : "NamedTemporary"; });

// The same folder on disk: device and inode number.
bool SameFolder(int handle, const fs::path& folder)
{
    struct stat byHandle, byPath;
    return ::fstat(handle, &byHandle) == 0 && ::stat(folder.c_str(), &byPath) == 0 && byHandle.st_dev == byPath.st_dev
        && byHandle.st_ino == byPath.st_ino;
}

} // namespace

TEST_P(AtomicFileWriter, CommitPutsTheWholeFileUnderItsNameAndNothingElse)
{
    TTempDir dir;
    const std::string target = In(dir, "out.eml");
    {
        TAtomicFileWriter writer(target, GetParam());
        writer.Write("From - Mon\r\n");
        // The length is given because a plain literal would end at the NUL: 4 + 1 + 8 + 2 = 15
        // bytes, which with the 12 of the first line make the 27 expected below.
        writer.Write(std::string_view("body\0with nul\r\n", 15));
        EXPECT_FALSE(fs::exists(target)) << "the final name appears only at commit";
        writer.Commit();
    }
    EXPECT_EQ(ReadWholeFile(target), std::string("From - Mon\r\nbody\0with nul\r\n", 27));
    EXPECT_THAT(FolderEntries(dir.Path()), ElementsAre("out.eml"));
    struct stat st { };
    ASSERT_EQ(::stat(target.c_str(), &st), 0);
    // With a umask of 022 the expected mode is 0644, with 077 it is 0600.
    EXPECT_EQ(st.st_mode & 07777, 0644 & ~CurrentUmask());
}

TEST_P(AtomicFileWriter, CommitIfFreeNeverReplacesAndTakesTheNextNameOffered)
{
    TTempDir dir;
    const std::string taken = dir.Write("report.pdf", "the user's own");
    ASSERT_EQ(::symlink("report.pdf", In(dir, "link.pdf").c_str()), 0);
    const std::string free = In(dir, "report (2).pdf");
    {
        // The name given here is never committed and must not turn up in the listing. CommitIfFree
        // takes a bare name and puts it in the same folder, and a refusal leaves the writer and
        // its bytes usable for the next name.
        TAtomicFileWriter writer(In(dir, "unused"), GetParam());
        writer.Write("attachment");
        EXPECT_FALSE(writer.CommitIfFree("report.pdf"));
        EXPECT_FALSE(writer.CommitIfFree("link.pdf")) << "a symbolic link is a taken name";
        EXPECT_TRUE(writer.CommitIfFree("report (2).pdf"));
        EXPECT_EQ(writer.FileName(), free);
    }
    EXPECT_EQ(ReadWholeFile(taken), "the user's own");
    EXPECT_EQ(ReadWholeFile(free), "attachment");
    EXPECT_THAT(FolderEntries(dir.Path()), ElementsAre("link.pdf", "report (2).pdf", "report.pdf"));
}

TEST_P(AtomicFileWriter, AbandonedWriteLeavesTheEarlierFileAndNoTemporaryFile)
{
    TTempDir dir;
    const std::string target = dir.Write("out.eml", "earlier export");
    {
        TAtomicFileWriter writer(target, GetParam());
        writer.Write("half a mess");
    }
    EXPECT_EQ(ReadWholeFile(target), "earlier export");
    EXPECT_THAT(FolderEntries(dir.Path()), ElementsAre("out.eml"));
}

TEST_P(AtomicFileWriter, ReplacesASymbolicLinkInsteadOfWritingThroughIt)
{
    TTempDir dir;
    const std::string elsewhere = dir.Write("elsewhere/precious.txt", "the user's own file");
    const std::string target = In(dir, "out.eml");
    fs::create_symlink(elsewhere, target);

    TAtomicFileWriter writer(target, GetParam());
    writer.Write("message");
    writer.Commit();

    EXPECT_FALSE(fs::is_symlink(target));
    EXPECT_EQ(ReadWholeFile(target), "message");
    EXPECT_EQ(ReadWholeFile(elsewhere), "the user's own file");
}

TEST_P(AtomicFileWriter, AProcessKilledBeforeCommitLeavesNoFileUnderTheFinalName)
{
    TTempDir dir;
    const std::string target = In(dir, "out.eml");
    // The child leaves through _exit, so neither the writer's nor dir's destructor runs there; the
    // folder stays for the parent to look at.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        TAtomicFileWriter writer(target, GetParam());
        writer.Write("half a mess");
        ::_exit(0); // no destructor runs, as when the process is killed
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_FALSE(fs::exists(target));
    // A named temporary file may outlive a killed process, so an empty folder is required only
    // when the unnamed way was asked for and the file system has it.
    if (GetParam() && MakesUnnamedFiles(dir.Path())) {
        EXPECT_THAT(FolderEntries(dir.Path()), IsEmpty()) << "the kernel drops a file that never got a name";
    }
}

TEST_P(AtomicFileWriter, FolderBelowARegularFileGivesACreateErrorNamingFileAndReason)
{
    TTempDir dir;
    const std::string notAFolder = dir.Write("plain-file", "x");
    const std::string target = notAFolder + "/out.eml";
    try {
        TAtomicFileWriter writer(target, GetParam());
        FAIL() << "creation should have failed";
    } catch (const EFCreateError& e) {
        EXPECT_EQ(e.FileName(), target);
        EXPECT_THAT(e.what(), HasSubstr("\"" + target + "\""));
        EXPECT_THAT(e.what(), HasSubstr("Not a directory"));
    }
}

TEST_P(AtomicFileWriter, WriteFailingPartWayLeavesNoPartialFileAndKeepsTheEarlierOne)
{
    TTempDir dir;
    const std::string target = dir.Write("out.eml", "earlier export");
    const std::string big(64 * 1024, 'x');
    try {
        TAtomicFileWriter writer(target, GetParam());
        // The limit comes after the writer, so creating the file is not hit by it, and it is
        // destroyed first, so the old limit is back before the writer cleans up. Writing 64 KiB
        // against 1000 bytes must fail; Write and Commit share the try because either may be the
        // one to report it.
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

TEST_P(AtomicFileWriter, AFolderStandingAtTheFinalNameIsAnErrorAndStaysAsItWas)
{
    TTempDir dir;
    dir.Write("out.eml/inside", "kept");
    const std::string target = In(dir, "out.eml");
    TAtomicFileWriter writer(target, GetParam());
    writer.Write("message");
    // The writer is still alive when the folder is listed, so the temporary file must be gone once
    // Commit has thrown, not only after the destructor.
    EXPECT_THROW(writer.Commit(), EFCreateError);
    EXPECT_EQ(ReadWholeFile(target + "/inside"), "kept");
    EXPECT_THAT(FolderEntries(dir.Path()), ElementsAre("out.eml"));
}

TEST(ProbeFolderWritable, WritableFolderIsLeftAsItWas)
{
    TTempDir dir;
    EXPECT_NO_THROW(ProbeFolderWritable(dir.Path().string()));
    EXPECT_THAT(FolderEntries(dir.Path()), IsEmpty());
}

TEST(ProbeFolderWritable, AUsersOwnCheckDatSurvives)
{
    TTempDir dir;
    const std::string userFile = dir.Write("check.DAT", "the user's data");
    EXPECT_NO_THROW(ProbeFolderWritable(dir.Path().string()));
    EXPECT_EQ(ReadWholeFile(userFile), "the user's data");
    EXPECT_THAT(FolderEntries(dir.Path()), ElementsAre("check.DAT"));
}

TEST(ProbeFolderWritable, FoldersThatCannotTakeFilesFailWithTheFolderAndTheSystemsReason)
{
    TTempDir dir;
    const std::string plainFile = dir.Write("plain-file", "x");
    // A regular file used as a folder, or as a step on the way to one, gives ENOTDIR; a name that
    // does not exist gives ENOENT.
    const struct {
        std::string Folder;
        int Errno;
    } cases[] = { { plainFile, ENOTDIR }, { plainFile + "/below", ENOTDIR }, { In(dir, "missing"), ENOENT } };
    for (const auto& c : cases) {
        try {
            ProbeFolderWritable(c.Folder);
            ADD_FAILURE() << "no EFileError for " << c.Folder;
        } catch (const EFileError& e) {
            EXPECT_EQ(e.FileName(), c.Folder);
            EXPECT_EQ(e.Reason(), std::strerror(c.Errno));
            EXPECT_EQ(std::string(e.what()), "Cannot create files in folder \"" + c.Folder + "\". " + e.Reason());
        }
    }
    EXPECT_EQ(ReadWholeFile(plainFile), "x");
}

TEST(TFolderFlush, FlushesTheFolderFileSystemOnceThroughSyncfs)
{
    TTempDir dir;
    TFolderFlush(dir.Path().string()).Flush(); // the system's own call

    int calls = 0;
    bool onTheFolder = false;
    TFolderFlush flush(dir.Path().string(), [&](int handle) {
        ++calls;
        onTheFolder = SameFolder(handle, dir.Path());
        return ::syncfs(handle);
    });
    dir.Write("RecoveredEmail1.eml", "written after the flush was made");
    EXPECT_EQ(calls, 0) << "nothing is flushed before Flush()";
    flush.Flush();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(onTheFolder);
}

TEST(TFolderFlush, AFailedSyncfsIsRaisedWithTheFolderAndTheReason)
{
    TTempDir dir;
    TFolderFlush flush(dir.Path().string(), [](int) {
        // syncfs reports failure as -1 with the reason in errno, and the replacement does the
        // same.
        errno = EIO;
        return -1;
    });
    try {
        flush.Flush();
        ADD_FAILURE() << "no EFlushError";
    } catch (const EFlushError& e) {
        EXPECT_EQ(e.Folder(), dir.Path().string());
        EXPECT_EQ(e.Reason(), std::strerror(EIO));
        EXPECT_THAT(e.what(), HasSubstr("\"" + dir.Path().string() + "\""));
        EXPECT_THAT(e.what(), HasSubstr(std::strerror(EIO)));
    }
}

TEST(TFolderFlush, AFolderThatCannotBeOpenedIsAFailureAndNothingIsCalled)
{
    TTempDir dir;
    int calls = 0;
    // The constructor stands outside the try, so a missing folder must not raise until Flush. The
    // replacement would report success, so the error can come only from opening the folder.
    TFolderFlush flush(In(dir, "missing"), [&](int) {
        ++calls;
        return 0;
    });
    try {
        flush.Flush();
        ADD_FAILURE() << "no EFlushError";
    } catch (const EFlushError& e) {
        EXPECT_EQ(e.Folder(), In(dir, "missing"));
        EXPECT_EQ(e.Reason(), std::strerror(ENOENT));
    }
    EXPECT_EQ(calls, 0);
}

} // namespace quillmend
