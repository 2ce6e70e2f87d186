// nonagrid-solve: Nonagrid's search on the command line, step for step the one the window
// shows, for one puzzle or a batch of thousands. nonagrid-solve --help says how.
#include "solve-cli/Console.h"
#include "solve-cli/Interrupt.h"
#include "solve-cli/SolveProgram.h"

#ifdef _WIN32
#include "cli-common/WideText.h"

#include <windows.h>

#include <fcntl.h>
#include <io.h>

#include <string>
#include <vector>
#endif

namespace {

int Solve(int argc, const char* const* argv) {
    solve::BufferUnlessTerminal(stdout);
    solve::CatchInterrupt();
    return solve::RunSolve(argc, argv, stdin, stdout, stderr);
}

} // namespace

#ifdef _WIN32
// The arguments as the user typed them, in UTF-8 as every name is printed: a console shows
// that code page while the program runs.
int main() {
    // Standard input as it is, as a file is read: a Ctrl-Z in it ends nothing.
    _setmode(_fileno(stdin), _O_BINARY);
    const std::vector<std::string> args = cli_common::CommandArguments();
    std::vector<const char*> argv = {"nonagrid-solve"};
    for (const std::string& strArg : args) {
        argv.push_back(strArg.c_str());
    }
    const UINT nCodePage = ::GetConsoleOutputCP();
    ::SetConsoleOutputCP(CP_UTF8);
    const int nExit = Solve(static_cast<int>(argv.size()), argv.data());
    if (nCodePage != 0) {
        ::SetConsoleOutputCP(nCodePage);
    }
    return nExit;
}
#else
int main(int argc, char** argv) {
    return Solve(argc, argv);
}
#endif
