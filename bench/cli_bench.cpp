// The command line's export and restore as the user runs them (the real program, a process),
// beside the same work done the plainest way in the same run:
// - `quillmend export MAILFILE --to DIR --all` beside create/write/close of files of the same
//   sizes and one syncfs (the floor for one file per message, flushed once);
// - `quillmend restore MAILFILE --to DIR --all` beside `cp` of the mail file and `sync -f`.
//
//   bench_cli PROGRAM MAILFILE WORKDIR
//
// The page cache is warm; each contender's best of three, contenders taking turns per round.

#include "bench/benchutil.h"
#include "mailbox/emailparser.h"
#include "mailbox/messageexport.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <string>
#include <unistd.h>
#include <vector>

using namespace quillmend;

namespace fs = std::filesystem;

namespace {

struct TContender {
    const char* Name;
    fs::path Target;
    std::function<bool()> Run;
    double Best = 1e30;
};

bool Shell(const std::string& command)
{
    return std::system(command.c_str()) == 0;
}

bool RunRounds(std::vector<TContender>& contenders)
{
    bool ok = true;
    for (int round = 0; round < 3; ++round)
        for (TContender& c : contenders) {
            fs::remove_all(c.Target);
            // The removal and the last run's writes are flushed and settle before the next run.
            Shell("sync; sleep 2");
            c.Best = std::min(c.Best, WallSeconds([&] { ok = c.Run() && ok; }));
        }
    for (TContender& c : contenders)
        fs::remove_all(c.Target);
    return ok;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: bench_cli PROGRAM MAILFILE WORKDIR\n");
        return 2;
    }
    const std::string program = argv[1], mailFile = argv[2];
    const fs::path work = argv[3];
    fs::create_directories(work);
    const TEmailArray emails = TEmailParser().ParseFile(mailFile);
    const uint64_t bytes = fs::file_size(mailFile);
    Shell("cat " + ShellQuote(mailFile) + " > /dev/null");

    const fs::path exportDir = work / "export", restoreDir = work / "restore", copy = work / "copy";
    std::string filler;
    const auto plainFiles = [&] {
        fs::create_directory(exportDir);
        bool ok = true;
        for (size_t num = 0; num < emails.size(); ++num) {
            const size_t size = static_cast<size_t>(emails[num].MessageEnd - emails[num].MessageStart);
            if (filler.size() < size)
                filler.resize(size, 'x');
            const std::string name = RecoveredEmailFileName(exportDir.string(), num);
            const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
            ok = fd >= 0 && ::write(fd, filler.data(), size) == static_cast<ssize_t>(size) && ok;
            ::close(fd);
        }
        const int dir = ::open(exportDir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        ok = dir >= 0 && ::syncfs(dir) == 0 && ::fsync(dir) == 0 && ok;
        ::close(dir);
        return ok;
    };
    // The floor of a whole-or-nothing writer that never replaces a file: each file made without a
    // name (O_TMPFILE), written, linked once into the folder and closed; one syncfs at the end.
    const auto unnamedFiles = [&] {
        fs::create_directory(exportDir);
        const int dir = ::open(exportDir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        bool ok = dir >= 0;
        for (size_t num = 0; ok && num < emails.size(); ++num) {
            const size_t size = static_cast<size_t>(emails[num].MessageEnd - emails[num].MessageStart);
            if (filler.size() < size)
                filler.resize(size, 'x');
            const int fd = ::openat(dir, ".", O_WRONLY | O_TMPFILE | O_CLOEXEC, 0644);
            const std::string name = "RecoveredEmail" + std::to_string(num) + ".eml";
            ok = fd >= 0 && ::write(fd, filler.data(), size) == static_cast<ssize_t>(size)
                && ::linkat(
                       AT_FDCWD, ("/proc/self/fd/" + std::to_string(fd)).c_str(), dir, name.c_str(), AT_SYMLINK_FOLLOW)
                    == 0;
            ::close(fd);
        }
        ok = ok && ::syncfs(dir) == 0 && ::fsync(dir) == 0;
        ::close(dir);
        return ok;
    };
    const std::string quiet = " > /dev/null";
    std::vector<TContender> exports = {
        { "quillmend export --all", exportDir,
            [&] {
                fs::create_directory(exportDir);
                return Shell(ShellQuote(program) + " export " + ShellQuote(mailFile) + " --to "
                    + ShellQuote(exportDir.string()) + " --all" + quiet);
            } },
        { "create+write+close + syncfs", exportDir, plainFiles },
        { "O_TMPFILE+write+linkat+close + syncfs", exportDir, unnamedFiles },
    };
    std::vector<TContender> restores = {
        { "quillmend restore --all", restoreDir,
            [&] {
                fs::create_directory(restoreDir);
                return Shell(ShellQuote(program) + " restore " + ShellQuote(mailFile) + " --to "
                    + ShellQuote(restoreDir.string()) + " --all" + quiet);
            } },
        { "cp + sync -f", copy,
            [&] {
                return Shell("cp " + ShellQuote(mailFile) + " " + ShellQuote(copy.string()) + " && sync -f "
                    + ShellQuote(copy.string()));
            } },
    };
    if (!RunRounds(exports) || !RunRounds(restores)) {
        std::fprintf(stderr, "a run failed\n");
        return 1;
    }
    std::printf("file %s: %zu messages, %.1f MB\n", mailFile.c_str(), emails.size(), static_cast<double>(bytes) / 1e6);
    for (const auto* group : { &exports, &restores })
        for (const TContender& c : *group)
            std::printf("%-40s %8.3f s\n", c.Name, c.Best);
    std::printf(
        "ratio export/(create+write+close + syncfs): %.2fx (target at most 1.3x)\n", exports[0].Best / exports[1].Best);
    std::printf("ratio export/(O_TMPFILE+write+linkat+close + syncfs): %.2fx (target at most 1.2x)\n",
        exports[0].Best / exports[2].Best);
    std::printf("ratio restore/(cp + sync -f): %.2fx (target at most 1.5x)\n", restores[0].Best / restores[1].Best);
    return 0;
}
