#include "tests/solve-cli/SolveProcess.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>

#ifndef NONAGRID_SOLVE_PROGRAM
#error "NONAGRID_SOLVE_PROGRAM must name the nonagrid-solve program"
#endif

extern char** environ;

namespace {

// The reading end of standard output and of standard error, read until both close.
void ReadBoth(int nOut, int nErr, CProcessRun& run, pid_t pid, int nInterruptMs) {
    const auto start = std::chrono::steady_clock::now();
    bool bSent = nInterruptMs == 0;
    pollfd fds[2] = {{nOut, POLLIN, 0}, {nErr, POLLIN, 0}};
    std::string* apText[2] = {&run.strOut, &run.strErr};
    int nOpen = 2;
    while (nOpen > 0) {
        if (poll(fds, 2, 20) < 0) {
            break;
        }
        for (int i = 0; i < 2; ++i) {
            if (fds[i].fd < 0 || fds[i].revents == 0) {
                continue;
            }
            char achChunk[4096];
            const ssize_t nRead = read(fds[i].fd, achChunk, sizeof achChunk);
            if (nRead > 0) {
                apText[i]->append(achChunk, static_cast<std::size_t>(nRead));
            } else {
                // A pseudo-terminal whose other side closed says EIO.
                fds[i].fd = -1;
                --nOpen;
            }
        }
        if (!bSent &&
            std::chrono::steady_clock::now() - start >= std::chrono::milliseconds(nInterruptMs)) {
            kill(pid, SIGINT);
            bSent = true;
        }
    }
}

} // namespace

CProcessRun RunSolveProcess(const std::vector<std::string>& args, int nInterruptMs,
                            bool bTerminal) {
    CProcessRun run{-1, "", ""};
    int outPipe[2];
    int errPair[2] = {-1, -1}; // [0] read by the test, [1] the program's standard error
    if (pipe(outPipe) != 0) {
        ADD_FAILURE() << "no pipe";
        return run;
    }
    if (bTerminal) {
        errPair[0] = posix_openpt(O_RDWR | O_NOCTTY);
        if (errPair[0] < 0 || grantpt(errPair[0]) != 0 || unlockpt(errPair[0]) != 0) {
            ADD_FAILURE() << "no pseudo-terminal";
            return run;
        }
        errPair[1] = open(ptsname(errPair[0]), O_RDWR | O_NOCTTY);
    } else if (pipe(errPair) != 0) {
        ADD_FAILURE() << "no pipe";
        return run;
    }
    std::vector<std::string> all = {NONAGRID_SOLVE_PROGRAM};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& strArg : all) {
        argv.push_back(&strArg[0]);
    }
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, outPipe[1], 1);
    posix_spawn_file_actions_adddup2(&actions, errPair[1], 2);
    posix_spawn_file_actions_addclose(&actions, outPipe[0]);
    posix_spawn_file_actions_addclose(&actions, errPair[0]);
    pid_t pid = 0;
    const int nSpawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(outPipe[1]);
    close(errPair[1]);
    if (nSpawned == 0) {
        ReadBoth(outPipe[0], errPair[0], run, pid, nInterruptMs);
        int nStatus = 0;
        waitpid(pid, &nStatus, 0);
        run.nExit = WIFEXITED(nStatus) ? WEXITSTATUS(nStatus) : -1;
    } else {
        ADD_FAILURE() << "cannot start " << argv[0];
    }
    close(outPipe[0]);
    close(errPair[0]);
    return run;
}
