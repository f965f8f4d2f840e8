/*
 * Runs work in a forked child and sends the rise of its peak resident memory back through a pipe.
 * A process's peak never falls, so a child per call keeps one measurement from hiding the next.
 */
#include "support/peakmemory.h"

#include <cstdio>
#include <exception>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace quillmend {

namespace {

double MaxRssMiB()
{
    rusage usage {};
    ::getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

} // namespace

double PeakGrowthMiB(const std::function<void()>& work)
{
    int pipe[2];
    if (::pipe(pipe) != 0)
        return -1;
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipe[0]);
        double growth = -1;
        try {
            const double before = MaxRssMiB();
            work();
            growth = MaxRssMiB() - before;
        } catch (const std::exception& e) {
            std::fprintf(stderr, "%s\n", e.what());
        } catch (...) {
        }
        [[maybe_unused]] const ssize_t n = ::write(pipe[1], &growth, sizeof growth);
        ::_exit(0);
    }
    ::close(pipe[1]);
    double growth = -1;
    // A child that dies before writing closes its end of the pipe, so the read returns 0 bytes and
    // the result is -1, as when work throws.
    if (::read(pipe[0], &growth, sizeof growth) != static_cast<ssize_t>(sizeof growth))
        growth = -1;
    ::close(pipe[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    return growth;
}

} // namespace quillmend
