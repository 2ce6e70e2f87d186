#include "remote-cli/CommandLine.h"

#include "remote-cli/Commands.h"
#include "remote/NonagridWindows.h"
#include "remote/Wait.h"
#include "res/Version.h"

namespace cli {

const char USAGE[] =
    "Usage: nonagrid-remote [--pid N] COMMAND\n"
    "Drives the Nonagrid window that is open on this desktop: the main window of the first\n"
    "Nonagrid.exe started, or of the process with the Windows process id N (list shows them).\n"
    "\n"
    "Commands:\n"
    "  type PUZZLE    fills the 81 cells with the puzzle: a digit for each given, an empty text\n"
    "                 for each empty cell. PUZZLE is a puzzle text or the path of a file holding\n"
    "                 one (UTF-8, or UTF-16 with its byte order mark; at most 64 KiB): 81 cell\n"
    "                 symbols, row by row, each an ASCII digit 1 to 9 or '.' or '0' for an empty\n"
    "                 cell, on one line or on 9 lines of 9; white space, the layout characters\n"
    "                 '|', '-' and '+' and lines starting with '#' are dropped. A PUZZLE that\n"
    "                 reads as a puzzle text is one, whatever file has that name (.\\NAME on\n"
    "                 Windows, ./NAME on Linux, is the file); anything else is the exact name of\n"
    "                 a file, which must be a regular one (a folder, a device such as COM1 or\n"
    "                 aux.txt, or a pipe is refused). A puzzle that does not read is refused and\n"
    "                 no cell is touched. Only the cells that show another text are written;\n"
    "                 if Nonagrid stops answering part-way, it says how many it changed.\n"
    "  check PUZZLE   reads the puzzle as type does and prints it as one line, touching no\n"
    "                 window (no Nonagrid needs to run).\n"
    "  read           prints the cells as one line of 81 ('1' to '9' for a cell that shows that\n"
    "                 digit, '.' for a blank one, '?' for any other text), then the position of\n"
    "                 the progress bar, then the text of each open message box, one a line.\n"
    "  solve [slow|medium|fast] [--wait [--close]] [--restart]\n"
    "                 checks the speed if one is given and clicks \"Solve it!\". With --wait it\n"
    "                 waits for the outcome and prints the message and the final cells as read\n"
    "                 does, and with --close then presses OK on the outcome's box; a box that\n"
    "                 opens later (the \"Hide Solution\" hint, an error) is left to the user.\n"
    "                 Without --wait it prints nothing, however soon the solve ends. While a\n"
    "                 solve runs it refuses, as \"Solve it!\" would restart that solve from the\n"
    "                 cells as they stand; --restart clicks anyway.\n"
    "  wait [--close] waits for the running solve's outcome and prints it as solve --wait does,\n"
    "                 without clicking; with no solve running, an outcome box that is open.\n"
    "  close          presses OK on each message box Nonagrid shows, the outcome of a solve\n"
    "                 first, and prints the text of each it closed, one a line. The About and\n"
    "                 Info boxes are left to the user (it says so), and so are other programs'.\n"
    "  list           prints the running Nonagrids, the first started first: the Windows\n"
    "                 process id that --pid takes, and when the process started.\n"
    "  --help         prints this text.\n"
    "  --version      prints the program's version.\n"
    "type and solve refuse while Nonagrid shows a box (About, Info, a message), which a user\n"
    "would have to close first, and type while a solve runs, whose next step would write over\n"
    "the cells. Telling a running solve takes up to half a second.\n"
    "\n"
    "Exit codes:\n"
    "  0  done (solve --wait, wait: \"Puzzle is Solved\")\n"
    "  1  refused: a bad command or puzzle, a box open or a solve running, or Nonagrid refused\n"
    "     the solve (its error text is printed); or what it had to print could not be\n"
    "     written (a full disk, a closed output), whatever it did besides\n"
    "  2  no Nonagrid window was found, or it closed\n"
    "  3  solve --wait, wait: \"No solution was found\"\n"
    "  4  Nonagrid did not answer within 5 seconds\n"
    "  5  nonagrid-remote itself failed (for instance, Windows refused it the Nonagrid process)\n";

const char VERSION[] = "nonagrid-remote " NONAGRID_VERSION_DOTTED "\n";

namespace {

static_assert(remote::TIMEOUT_MS == 5000, "the usage text gives the bound on an answer as 5 s");
static_assert(remote::SOLVE_WATCH_MS <= 500, "the usage text gives the watch as half a second");
// The usage text is the manual (the manual page is made from it): its exit codes are these.
static_assert(EXIT_DONE == 0 && EXIT_REFUSED == 1 && EXIT_NO_WINDOW == 2 && EXIT_NO_SOLUTION == 3 &&
                  EXIT_NOT_ANSWERING == 4 && EXIT_REMOTE_FAULT == 5,
              "the usage text lists the exit codes");

bool ReadSpeed(const std::string& strWord, int& nSpeedId) {
    nSpeedId = remote::SpeedIdOf(strWord.c_str());
    return nSpeedId != 0;
}

// ASCII digits alone, as in a puzzle: 1 to 4294967295, the range of a Windows process id.
bool ReadPid(const std::string& strText, DWORD& dwPid) {
    unsigned long long nPid = 0;
    for (const char ch : strText) {
        if (ch < '0' || ch > '9') {
            return false;
        }
        nPid = nPid * 10 + static_cast<unsigned>(ch - '0');
        if (nPid > 0xFFFFFFFFull) {
            return false;
        }
    }
    dwPid = static_cast<DWORD>(nPid);
    return !strText.empty() && nPid != 0;
}

bool ReadVerb(const std::string& strWord, Verb& nVerb) {
    static const struct {
        const char* pszWord;
        Verb nVerb;
    } s_verbs[] = {{"check", Verb::Check}, {"type", Verb::Type}, {"read", Verb::Read},
                   {"solve", Verb::Solve}, {"wait", Verb::Wait}, {"close", Verb::Close},
                   {"list", Verb::List}};
    for (const auto& verb : s_verbs) {
        if (strWord == verb.pszWord) {
            nVerb = verb.nVerb;
            return true;
        }
    }
    return false;
}

// Sets the flag the first time; a second time is refused rather than silently repeated.
bool SetOnce(bool& bFlag) {
    const bool bWasSet = bFlag;
    bFlag = true;
    return !bWasSet;
}

// The words after the verb, which only solve and the puzzle commands take.
bool ReadOperand(const std::string& strWord, CRemoteCommand& command, bool& bHavePuzzle) {
    switch (command.nVerb) {
    case Verb::Check:
    case Verb::Type:
        if (bHavePuzzle) {
            return false;
        }
        command.strPuzzle = strWord;
        bHavePuzzle = true;
        return true;
    case Verb::Solve:
        if (strWord == "--wait") {
            return SetOnce(command.bWait);
        }
        if (strWord == "--restart") {
            return SetOnce(command.bRestart);
        }
        if (strWord == "--close") {
            return SetOnce(command.bClose);
        }
        return command.nSpeedId == 0 && ReadSpeed(strWord, command.nSpeedId);
    case Verb::Wait:
        return strWord == "--close" && SetOnce(command.bClose);
    default:
        return false;
    }
}

} // namespace

bool ParseCommandLine(const std::vector<std::string>& args, CRemoteCommand& command,
                      std::string& strError) {
    command = CRemoteCommand();
    bool bHaveVerb = false;
    bool bHavePuzzle = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& strWord = args[i];
        if (strWord == "--help" || strWord == "-h") {
            command.nVerb = Verb::Help;
            return true;
        }
        if (strWord == "--version") {
            command.nVerb = Verb::Version;
            return true;
        }
        if (strWord == "--pid") {
            if (command.dwPid != 0) {
                strError = "--pid is given twice";
                return false;
            }
            if (i + 1 == args.size() || !ReadPid(args[i + 1], command.dwPid)) {
                strError = "--pid needs a Windows process id, 1 to 4294967295 in digits 0 to 9 "
                           "(nonagrid-remote list shows them)";
                if (i + 1 < args.size()) {
                    strError += ", not \"" + args[i + 1] + "\"";
                }
                return false;
            }
            ++i;
        } else if (!bHaveVerb) {
            if (!ReadVerb(strWord, command.nVerb)) {
                strError = "unknown command \"" + strWord + "\"";
                return false;
            }
            bHaveVerb = true;
        } else if (!ReadOperand(strWord, command, bHavePuzzle)) {
            strError = "unexpected \"" + strWord + "\"";
            return false;
        }
    }
    if (!bHaveVerb) {
        strError = "no command given";
        return false;
    }
    if ((command.nVerb == Verb::Check || command.nVerb == Verb::Type) && !bHavePuzzle) {
        strError = "no puzzle given";
        return false;
    }
    if (command.nVerb == Verb::Solve && command.bClose && !command.bWait) {
        strError = "--close closes the outcome that --wait waits for: give --wait too";
        return false;
    }
    return true;
}

} // namespace cli
