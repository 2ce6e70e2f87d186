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

// A held input is ended this long after the signal, so that a program that waits for its end
// ends too; long enough that one which stops at once has ended well before.
const std::chrono::milliseconds HELD_AFTER_SIGNAL(2000);
// A slow output is first read this long after the signal.
const std::chrono::milliseconds SLOW_AFTER_SIGNAL(500);

// The end of a held input: the pipe closed, or an end of input typed at the terminal.
void EndInput(int& nIn, const CProcessPlan& plan) {
    if (plan.nInput == Input::HeldPipe) {
        close(nIn);
    } else if (write(nIn, "\x04", 1) != 1) {
        ADD_FAILURE() << "cannot type at the terminal";
    }
    nIn = -1;
}

// The reading end of standard output and of standard error, read until both close; nIn, the
// writing end of a held input or the terminal (else -1), is ended once the signal has long been
// sent.
void ReadBoth(int nOut, int nErr, int& nIn, CProcessRun& run, pid_t pid, const CProcessPlan& plan) {
    const auto start = std::chrono::steady_clock::now();
    const auto signalAt = start + std::chrono::milliseconds(plan.nSignalMs);
    bool bSent = plan.nSignal == 0;
    pollfd fds[2] = {{nOut, POLLIN, 0}, {nErr, POLLIN, 0}};
    std::string* apText[2] = {&run.strOut, &run.strErr};
    int nOpen = 2;
    while (nOpen > 0) {
        const bool bHoldOutput = plan.bSlowOutput && fds[0].fd >= 0 &&
                                 std::chrono::steady_clock::now() < signalAt + SLOW_AFTER_SIGNAL;
        // Its output unread, the program waits in its write once the pipe is full.
        fds[0].events = bHoldOutput ? 0 : POLLIN;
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
        const auto now = std::chrono::steady_clock::now();
        if (!bSent && now >= signalAt) {
            kill(pid, plan.nSignal);
            bSent = true;
        }
        // Its outputs close as it exits.
        if (nIn >= 0 && nOpen == 0) {
            run.bEndedFirst = true;
        } else if (nIn >= 0 && bSent && now >= signalAt + HELD_AFTER_SIGNAL) {
            EndInput(nIn, plan);
        }
    }
}

} // namespace

CProcessRun RunSolveProcess(const std::vector<std::string>& args, const CProcessPlan& plan) {
    CProcessRun run{-1, "", "", false};
    int outPipe[2];
    int errPair[2] = {-1, -1}; // [0] read by the test, [1] the program's standard error
    int inPipe[2] = {-1, -1};  // [0] the program's standard input, [1] held by the test
    if (pipe(outPipe) != 0 || (plan.nInput == Input::HeldPipe && pipe(inPipe) != 0)) {
        ADD_FAILURE() << "no pipe";
        return run;
    }
    if (plan.bTerminal || plan.nInput == Input::Terminal) {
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
    if (plan.nInput == Input::HeldPipe) {
        posix_spawn_file_actions_adddup2(&actions, inPipe[0], 0);
        posix_spawn_file_actions_addclose(&actions, inPipe[1]);
    } else if (plan.nInput == Input::Terminal) {
        posix_spawn_file_actions_adddup2(&actions, errPair[1], 0);
    }
    pid_t pid = 0;
    const int nSpawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(outPipe[1]);
    close(errPair[1]);
    if (inPipe[0] >= 0) {
        close(inPipe[0]);
    }
    if (nSpawned == 0) {
        int nIn = plan.nInput == Input::Terminal ? errPair[0] : inPipe[1];
        ReadBoth(outPipe[0], errPair[0], nIn, run, pid, plan);
        if (plan.nInput == Input::HeldPipe) {
            inPipe[1] = nIn;
        }
        int nStatus = 0;
        waitpid(pid, &nStatus, 0);
        run.nExit = WIFEXITED(nStatus) ? WEXITSTATUS(nStatus) : -1;
    } else {
        ADD_FAILURE() << "cannot start " << argv[0];
    }
    if (inPipe[1] >= 0) {
        close(inPipe[1]);
    }
    close(outPipe[0]);
    close(errPair[0]);
    return run;
}
