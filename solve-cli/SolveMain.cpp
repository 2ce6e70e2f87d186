// nonagrid-solve: Nonagrid's search on the command line, step for step the one the window
// shows, for one puzzle or a batch of thousands. nonagrid-solve --help says how.
#include "Console.h"
#include "Progress.h"
#include "SolveProgram.h"

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

int main(int argc, char** argv) {
#ifdef _WIN32
    // Standard input as it is, as a file is read: a Ctrl-Z in it ends nothing.
    _setmode(_fileno(stdin), _O_BINARY);
#endif
    solve::BufferUnlessTerminal(stdout);
    solve::CatchInterrupt();
    return solve::RunSolve(argc, argv, stdin, stdout, stderr);
}
