/*
 * Runs a program in a forked child and collects everything it prints, so that tests can check its
 * exit status, stdout and stderr. The argument and environment arrays are built before the fork;
 * the child then only rewires its descriptors, sets limits and signals, and calls execve. The
 * parent drains both pipes to their end before it waits for the child, an order that keeps a child
 * with much output from blocking forever.
 */
#include "cli/programrun.h"

#include <algorithm>
#include <array>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace quillmend {

namespace {

std::string NameOf(const std::string& entry)
{
    return entry.substr(0, entry.find('='));
}

bool IsLanguage(const std::string& name)
{
    return name == "LANG" || name == "LC_ALL" || name == "LC_MESSAGES" || name == "LANGUAGE";
}

// The test's environment with environment's entries instead of the same names'. The messages are
// English whatever the developer's language, unless environment names one: LC_MESSAGES=C, the
// character set kept (LC_ALL's becomes LANG's, as LC_ALL would override LC_MESSAGES).
std::vector<std::string> ChildEnvironment(const std::string& home, const std::vector<std::string>& environment)
{
    // True when the caller sets this variable itself; the inherited entry is then dropped, so the
    // name does not appear twice.
    const auto given = [&](const std::string& name) {
        return std::any_of(
            environment.begin(), environment.end(), [&](const std::string& entry) { return NameOf(entry) == name; });
    };
    const bool language = std::any_of(
        environment.begin(), environment.end(), [](const std::string& entry) { return IsLanguage(NameOf(entry)); });
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        const std::string entry = *e;
        const std::string name = NameOf(entry);
        // With LC_ALL=de_DE.UTF-8 inherited and no language given, the inherited LANG is dropped
        // here, LC_ALL goes on as LANG=de_DE.UTF-8, and LC_MESSAGES=C is added below.
        if (name == "DISPLAY" || name == "WAYLAND_DISPLAY" || name == "QT_QPA_PLATFORM"
            || (name == "HOME" && !home.empty()) || given(name) || (IsLanguage(name) && language) || name == "LANGUAGE"
            || name == "LC_MESSAGES" || (name == "LANG" && std::getenv("LC_ALL")))
            continue;
        env.push_back(name == "LC_ALL" ? "LANG" + entry.substr(name.size()) : entry);
    }
    if (!home.empty())
        env.push_back("HOME=" + home);
    if (!language)
        env.push_back("LC_MESSAGES=C");
    env.insert(env.end(), environment.begin(), environment.end());
    return env;
}

// The pointers lead into the strings themselves, so the vector must outlive them and stay
// unchanged until execve. The closing null marks the end of the array, as execve requires.
std::vector<char*> Pointers(std::vector<std::string>& strings)
{
    std::vector<char*> pointers;
    for (std::string& s : strings)
        pointers.push_back(s.data());
    pointers.push_back(nullptr);
    return pointers;
}

} // namespace

TProgramRun RunProgram(const std::string& program, const std::vector<std::string>& args, const std::string& home,
    rlim_t fileSizeLimit, bool interrupted, const std::vector<std::string>& environment)
{
    std::vector<std::string> argv = { program };
    argv.insert(argv.end(), args.begin(), args.end());
    std::vector<std::string> env = ChildEnvironment(home, environment);
    std::vector<char*> argvPointers = Pointers(argv);
    std::vector<char*> envPointers = Pointers(env);
    int out[2], err[2];
    // Close-on-exec drops the original pipe ends at execve, while the dup2 copies on stdout and
    // stderr stay open.
    if (::pipe2(out, O_CLOEXEC) != 0 || ::pipe2(err, O_CLOEXEC) != 0)
        throw std::runtime_error("pipe");
    const pid_t child = ::fork();
    if (child < 0)
        throw std::runtime_error("fork");
    if (child == 0) {
        const int null = ::open("/dev/null", O_RDONLY);
        ::dup2(null, STDIN_FILENO);
        ::dup2(out[1], STDOUT_FILENO);
        ::dup2(err[1], STDERR_FILENO);
        if (fileSizeLimit != RLIM_INFINITY) {
            const rlimit limit { fileSizeLimit, fileSizeLimit };
            ::setrlimit(RLIMIT_FSIZE, &limit);
            std::signal(SIGXFSZ, SIG_IGN); // a write past the limit fails with EFBIG instead
        }
        if (interrupted) { // a blocked signal stays pending across execve
            sigset_t interrupt;
            sigemptyset(&interrupt);
            // Blocked before it is raised; the other way round, SIGINT could end the child before
            // execve.
            sigaddset(&interrupt, SIGINT);
            ::sigprocmask(SIG_BLOCK, &interrupt, nullptr);
            ::raise(SIGINT);
        }
        ::execve(program.c_str(), argvPointers.data(), envPointers.data());
        ::_exit(127);
    }
    ::close(out[1]);
    ::close(err[1]);
    TProgramRun run;
    // Both pipes are watched at once: reading one to its end first could leave the child stuck on
    // the other once that is full.
    std::array<pollfd, 2> fds = { pollfd { out[0], POLLIN, 0 }, pollfd { err[0], POLLIN, 0 } };
    std::array<std::string*, 2> sinks = { &run.Out, &run.Err };
    int open = 2;
    while (open > 0) {
        if (::poll(fds.data(), fds.size(), -1) < 0)
            continue;
        for (size_t i = 0; i < fds.size(); ++i) {
            if (fds[i].fd < 0 || fds[i].revents == 0)
                continue;
            char buffer[65536];
            const ssize_t n = ::read(fds[i].fd, buffer, sizeof buffer);
            if (n > 0) {
                sinks[i]->append(buffer, static_cast<size_t>(n));
            } else {
                ::close(fds[i].fd);
                // poll skips negative descriptors, so a finished pipe is not reported again.
                fds[i].fd = -1;
                --open;
            }
        }
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // A failed execve shows up as 127, from the child's _exit.
    run.Status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    for (size_t start = 0; start < text.size();) {
        const size_t lf = text.find('\n', start);
        // Without a last "\n", lf is npos and the oversized length is cut at the text's end.
        // "a\n\nb" gives "a", "" and "b"; "a\n" gives just "a".
        lines.push_back(text.substr(start, lf - start));
        start = lf == std::string::npos ? text.size() : lf + 1;
    }
    return lines;
}

} // namespace quillmend
