// The export as the user runs it: "Export Selected" on the (offscreen) main window with the first
// COUNT messages of a mail file checked, which ends with the files flushed to disk (one syncfs).
// Beside it in the same run, the same work flushed the same way: `cp` of one file of the same
// total size and `sync -f` of it; the same messages written headless (ExportMessage alone) and
// one syncfs; plain files of the same sizes made with open/write/close and one syncfs, the floor
// for one file per message. The same plain files without the flush show what the flush costs.
// Then the changed-file checks the export makes before each message, timed alone.
//
//   bench_export MAILFILE WORKDIR [COUNT]
//
// WORKDIR receives the export folders and the copy (removed again); page cache warm, best of three.

#include "bench/benchutil.h"
#include "bench/benchwindow.h"
#include "mailbox/messagecheck.h"
#include "mailbox/messageexport.h"
#include "mainwindow/foundemailsmodel.h"
#include "mainwindow/mainwindow.h"
#include "platform/fileio.h"
#include "platform/safewrite.h"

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

constexpr int kRuns = 3;

// One way of writing the bytes, timed into a target that is removed again untimed.
struct TContender {
    const char* Name;
    fs::path Target;
    std::function<void()> Run;
    double Best = 1e30;
};

// The best wall time of each contender over kRuns rounds; the contenders take turns within a
// round, so a slow spell of the machine hits them alike.
void RunRounds(std::vector<TContender>& contenders)
{
    for (int round = 0; round < kRuns; ++round) {
        for (TContender& c : contenders) {
            fs::remove_all(c.Target);
            // The removal and the last run's writes are flushed, and the file system's own
            // background work after them is given time to finish: without the pause, whichever
            // run comes next pays for it (up to half as much again).
            std::system("sync; sleep 2");
            c.Best = std::min(c.Best, WallSeconds(c.Run));
        }
    }
    for (TContender& c : contenders)
        fs::remove_all(c.Target);
}

// A file of exactly bytes bytes (the start of the mail file), for cp to copy.
void MakeCopySource(const std::string& mailFile, const fs::path& source, uint64_t bytes)
{
    const std::string command = "head -c " + std::to_string(bytes) + " " + ShellQuote(mailFile) + " > "
        + ShellQuote(source.string()) + " && cat " + ShellQuote(source.string()) + " > /dev/null";
    if (std::system(command.c_str()) != 0 || fs::file_size(source) != bytes)
        throw std::runtime_error("cannot make " + source.string());
}

int Measure(TApplication& app, const std::string& mailFile, const fs::path& work, int count)
{
    TBenchDialogs dialogs;
    app.SetDialogs(&dialogs);
    TMainWindow form(dialogs);
    ShowWindow(form);
    form.LoadMailFile(mailFile);

    // Check the first count rows, as the user would by clicking them.
    QAbstractItemModel* rows = form.FoundEmails();
    count = std::min(count, rows->rowCount());
    uint64_t bytes = 0;
    std::vector<size_t> nums;
    for (int row = 0; row < count; ++row) {
        rows->setData(rows->index(row, TFoundEmailsModel::ItemNum), Qt::Checked, Qt::CheckStateRole);
        const TEmail& email = form.Emails()[static_cast<size_t>(row)];
        bytes += static_cast<uint64_t>(email.MessageEnd - email.MessageStart);
        nums.push_back(static_cast<size_t>(row));
    }
    std::system(("cat " + ShellQuote(mailFile) + " > /dev/null").c_str());
    // As the export flushes: one syncfs on the folder's file system, then the folder itself.
    const auto flushFolder = [&](const fs::path& folder) {
        const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0 || ::syncfs(fd) != 0 || ::fsync(fd) != 0)
            dialogs.Failed = true;
        ::close(fd);
    };
    // Files of the sizes of the messages, nothing read, no temporary file, no flag search.
    std::string filler;
    const auto writePlainFiles = [&](const fs::path& folder) {
        fs::create_directory(folder);
        for (size_t num : nums) {
            const TEmail& email = form.Emails()[num];
            const size_t size = static_cast<size_t>(email.MessageEnd - email.MessageStart);
            if (filler.size() < size)
                filler.resize(size, 'x');
            const std::string name = RecoveredEmailFileName(folder.string(), num);
            const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
            if (fd < 0 || ::write(fd, filler.data(), size) != static_cast<ssize_t>(size))
                dialogs.Failed = true;
            ::close(fd);
        }
    };

    const fs::path source = work / "cp-source";
    const fs::path copy = work / "cp-copy";
    MakeCopySource(mailFile, source, bytes);
    const fs::path folder = work / "export";
    dialogs.Folder = folder.string();
    const std::string cpAndSync = "cp " + ShellQuote(source.string()) + " " + ShellQuote(copy.string()) + " && sync -f "
        + ShellQuote(copy.string());
    std::vector<TContender> contenders = {
        { "cp + sync -f, one file, same size", copy,
            [&] {
                if (std::system(cpAndSync.c_str()) != 0)
                    dialogs.Failed = true;
            } },
        { "export on the window", folder,
            [&] {
                fs::create_directory(folder);
                form.ExportChecked();
            } },
        { "ExportMessage alone + syncfs", folder,
            [&] {
                fs::create_directory(folder);
                TFolderFlush flush(folder.string());
                const TReadOnlyFile file(mailFile);
                for (size_t num : nums)
                    ExportMessage(file, form.Emails()[num], RecoveredEmailFileName(folder.string(), num));
                flush.Flush();
            } },
        { "create+write+close + syncfs", folder,
            [&] {
                writePlainFiles(folder);
                flushFolder(folder);
            } },
        { "create+write+close, no flush", folder, [&] { writePlainFiles(folder); } },
    };
    RunRounds(contenders);
    fs::remove(source);
    // What the export spends on checking each message against the file: the copy digests the
    // separator line and header block it reads anyway, so the check is that digest and the copy
    // of those bytes, measured alone on the same messages (their bytes already in memory): the
    // export without it would take that much less.
    std::vector<std::string> heads;
    {
        const TReadOnlyFile file(mailFile);
        for (size_t num : nums) {
            const TEmail& email = form.Emails()[num];
            std::string head(static_cast<size_t>(HeaderDigestEnd(email) - email.MessageStart), '\0');
            head.resize(file.ReadAt(email.MessageStart, head.data(), head.size()));
            heads.push_back(std::move(head));
        }
    }
    double checks = 1e30;
    uint64_t differ = 0;
    for (int round = 0; round < kRuns; ++round)
        checks = std::min(checks, WallSeconds([&] {
            for (size_t i = 0; i < nums.size(); ++i) {
                const TEmail& email = form.Emails()[nums[i]];
                std::string head;
                head.append(heads[i]);
                differ += HeaderDigestOf(email, head) != email.Digest;
            }
        }));
    if (differ != 0)
        std::fprintf(stderr, "bench_export: %llu digests differ\n", static_cast<unsigned long long>(differ));
    app.SetDialogs(nullptr);
    if (dialogs.Failed)
        return 1;

    std::printf("file %s: %zu messages; exporting the first %d (%.1f MB)\n", mailFile.c_str(), form.Emails().size(),
        count, static_cast<double>(bytes) / 1e6);
    const double cp = contenders[0].Best;
    std::printf("%-34s %8s %8s %10s\n", "run (best of 3)", "seconds", "MB/s", "x cp+sync");
    for (const TContender& c : contenders)
        std::printf(
            "%-34s %8.3f %8.0f %10.2f\n", c.Name, c.Best, static_cast<double>(bytes) / 1e6 / c.Best, c.Best / cp);
    std::printf("ratio export/(cp + sync -f): %.2fx\n", contenders[1].Best / cp);
    std::printf("ratio export/(create+write+close + syncfs): %.2fx\n", contenders[1].Best / contenders[3].Best);
    std::printf("changed-file checks alone: %.3f s; ratio export/(export without them): %.3fx\n", checks,
        contenders[1].Best / (contenders[1].Best - checks));
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    TBenchApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: bench_export MAILFILE WORKDIR [COUNT]\n");
        return 2;
    }
    const int count = argc > 3 ? std::atoi(argv[3]) : 10000;
    fs::create_directories(argv[2]);
    return Measure(app, argv[1], argv[2], count > 0 ? count : 10000);
}
