// The start-up of a program run as a process (fork + exec + wait), as a user's shell runs it:
// the best average over ROUNDS rounds of RUNS runs each, standard output to a scratch file.
//
//   bench_startup ROUNDS RUNS PROGRAM [ARGS...]
//
// Prints "<milliseconds per run> <PROGRAM>"; bench/startup.sh compares programs with it.

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

int main(int argc, char* argv[])
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: bench_startup ROUNDS RUNS PROGRAM [ARGS...]\n");
        return 2;
    }
    const int rounds = std::atoi(argv[1]);
    const int runs = std::atoi(argv[2]);
    char** program = argv + 3;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Not /dev/null: GNU grep stops at the first match when it writes there.
    char scratch[] = "/tmp/bench_startup_XXXXXX";
    const int out = ::mkstemp(scratch);
    if (out < 0)
        return 1;
    ::unlink(scratch);
    posix_spawn_file_actions_adddup2(&actions, out, 1);
    double best = 1e30;
    for (int round = 0; round < rounds; ++round) {
        const auto start = std::chrono::steady_clock::now();
        for (int run = 0; run < runs; ++run) {
            ::ftruncate(out, 0);
            ::lseek(out, 0, SEEK_SET);
            pid_t child = 0;
            if (posix_spawn(&child, program[0], &actions, nullptr, program, environ) != 0) {
                std::perror(program[0]);
                return 1;
            }
            int status = 0;
            ::waitpid(child, &status, 0);
            if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
                std::fprintf(stderr, "%s failed\n", program[0]);
                return 1;
            }
        }
        const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
        if (spent.count() / runs < best)
            best = spent.count() / runs;
    }
    std::printf("%.3f %s\n", best, program[0]);
    return 0;
}
