// The mail file search beside find(1) on the same tree, in the same run.
//
//   bench_discovery generate DIR [ENTRIES]   builds a tree of ENTRIES files and folders (200000)
//   bench_discovery compare DIR              ScanFolder and `find DIR -name '*.msf'`, warm cache,
//                                            best of 3 each; prints both times and the ratio

#include "discovery/msffiles.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace quillmend;

namespace {

using Clock = std::chrono::steady_clock;

void MakeDir(const std::string& path)
{
    if (::mkdir(path.c_str(), 0755) != 0) {
        std::perror(path.c_str());
        std::exit(1);
    }
}

void MakeFile(const std::string& path)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) {
        std::perror(path.c_str());
        std::exit(1);
    }
    ::close(fd);
}

// 20 top folders x 10 x 10 leaves, like home folders; the files are spread over the leaves.
// Every 66th leaf is a hidden mail profile folder holding 10 mail files with their summary
// files and one summary file whose mail file is gone.
int Generate(const std::string& root, long entries)
{
    const int top = 20, mid = 10, leaves = 10;
    const long folders = top + top * mid + top * mid * leaves;
    const long leafCount = top * mid * leaves;
    const long files = entries - folders;
    static const char* const mailNames[] = { "Inbox", "Sent", "Drafts", "Trash", "Templates", "Junk", "Archives",
        "Archive.2009", "Unsent Messages", "Lists" };
    long made = 0, mailFiles = 0, leaf = 0;
    for (int t = 0; t < top; ++t) {
        const std::string tdir = root + "/t" + std::to_string(t);
        MakeDir(tdir);
        for (int m = 0; m < mid; ++m) {
            const std::string mdir = tdir + "/m" + std::to_string(m);
            MakeDir(mdir);
            for (int l = 0; l < leaves; ++l, ++leaf) {
                const bool profile = leaf % 66 == 0;
                const std::string ldir = mdir + (profile ? "/.profile" : "/l") + std::to_string(l);
                MakeDir(ldir);
                const long quota = files / leafCount + (leaf < files % leafCount ? 1 : 0);
                long n = 0;
                if (profile) {
                    for (const char* name : mailNames) {
                        MakeFile(ldir + "/" + name);
                        MakeFile(ldir + "/" + name + ".msf");
                    }
                    MakeFile(ldir + "/Orphan.msf");
                    n = 21;
                    mailFiles += 10;
                }
                for (; n < quota; ++n)
                    MakeFile(ldir + "/file" + std::to_string(n) + ".dat");
                made += quota;
            }
        }
    }
    std::printf(
        "generated %ld entries (%ld folders, %ld files), %ld mail files\n", folders + made, folders, made, mailFiles);
    return 0;
}

class TNoPump : public IMessagePump {
public:
    void ProcessMessages() override { }
};

double TimeScan(const std::string& dir, size_t& found)
{
    TNoPump pump;
    const auto start = Clock::now();
    TMsfFiles files(&pump);
    files.ScanFolder(dir, "*.msf", true);
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    found = files.Files().size();
    return seconds;
}

double TimeFind(const std::string& dir)
{
    const auto start = Clock::now();
    const pid_t pid = ::fork();
    if (pid == 0) {
        const int null = ::open("/dev/null", O_WRONLY);
        ::dup2(null, 1);
        ::execlp("find", "find", dir.c_str(), "-name", "*.msf", static_cast<char*>(nullptr));
        ::_exit(127);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "find failed\n");
        std::exit(1);
    }
    return seconds;
}

int Compare(const std::string& dir)
{
    size_t found = 0;
    TimeScan(dir, found); // warms the cache
    TimeFind(dir);
    double scan = 1e9, find = 1e9;
    for (int run = 0; run < 3; ++run) {
        scan = std::min(scan, TimeScan(dir, found));
        find = std::min(find, TimeFind(dir));
    }
    std::printf("ScanFolder   %8.1f ms  (%zu mail files)\n", scan * 1e3, found);
    std::printf("find -name   %8.1f ms\n", find * 1e3);
    std::printf("ratio ScanFolder/find: %.2f\n", scan / find);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "generate" && argc >= 3)
        return Generate(argv[2], argc > 3 ? std::atol(argv[3]) : 200000);
    if (mode == "compare" && argc == 3)
        return Compare(argv[2]);
    std::fprintf(stderr, "usage: bench_discovery generate DIR [ENTRIES] | compare DIR\n");
    return 2;
}
