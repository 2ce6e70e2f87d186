#include "CommandLine.h"

#include "remote/NonagridWindows.h"
#include "remote/Wait.h"

#include <cstdlib>
#include <cstring>

namespace cli {

const char USAGE[] =
    "Usage: nonagrid-remote [--pid N] COMMAND\n"
    "Drives the Nonagrid window that is open on this desktop: the main window of the first\n"
    "Nonagrid.exe started, or of process N.\n"
    "\n"
    "Commands:\n"
    "  type PUZZLE    fills the 81 cells with the puzzle: a digit for each given, an empty text\n"
    "                 for each empty cell. PUZZLE is a puzzle text or the path of a file holding\n"
    "                 one: 81 cell symbols, row by row, each a digit 1 to 9 or '.' or '0' for an\n"
    "                 empty cell, on one line or on 9 lines of 9; white space, the layout\n"
    "                 characters '|', '-' and '+' and lines starting with '#' are dropped.\n"
    "                 A puzzle that does not read so is refused and no cell is touched.\n"
    "  check PUZZLE   reads the puzzle as type does and prints it as one line, touching no\n"
    "                 window (no Nonagrid needs to run).\n"
    "  read           prints the cells as one line of 81 ('1' to '9' for a cell that shows that\n"
    "                 digit, '.' for a blank one, '?' for any other text), then the position of\n"
    "                 the progress bar, then the text of each open message box, one a line.\n"
    "  solve [slow|medium|fast] [--wait]\n"
    "                 checks the speed if one is given and clicks \"Solve it!\". With --wait it\n"
    "                 waits for the outcome and prints the message and the final cells as read\n"
    "                 does.\n"
    "  --help         prints this text.\n"
    "\n"
    "Exit codes:\n"
    "  0  done (solve --wait: \"Puzzle is Solved\")\n"
    "  1  a bad command or puzzle, or Nonagrid refused the solve (its error text is printed)\n"
    "  2  no Nonagrid window was found, or it closed\n"
    "  3  solve --wait: \"No solution was found\"\n"
    "  4  the Nonagrid window stopped answering (no answer within 5 seconds)\n";

namespace {

static_assert(remote::TIMEOUT_MS == 5000, "the usage text gives the bound on an answer as 5 s");

bool ReadSpeed(const char* pszWord, int& nSpeedId) {
    static const struct {
        const char* pszWord;
        int nId;
    } s_speeds[] = {{"slow", remote::IDC_SPEED_SLOW},
                    {"medium", remote::IDC_SPEED_MEDIUM},
                    {"fast", remote::IDC_SPEED_FAST}};
    for (const auto& speed : s_speeds) {
        if (std::strcmp(pszWord, speed.pszWord) == 0) {
            nSpeedId = speed.nId;
            return true;
        }
    }
    return false;
}

bool ReadPid(const char* pszText, DWORD& dwPid) {
    char* pszEnd = nullptr;
    const unsigned long ulPid = std::strtoul(pszText, &pszEnd, 10);
    dwPid = static_cast<DWORD>(ulPid);
    return *pszText >= '0' && *pszText <= '9' && *pszEnd == '\0' && ulPid != 0;
}

bool ReadVerb(const char* pszWord, Verb& nVerb) {
    static const struct {
        const char* pszWord;
        Verb nVerb;
    } s_verbs[] = {
        {"check", Verb::Check}, {"type", Verb::Type}, {"read", Verb::Read}, {"solve", Verb::Solve}};
    for (const auto& verb : s_verbs) {
        if (std::strcmp(pszWord, verb.pszWord) == 0) {
            nVerb = verb.nVerb;
            return true;
        }
    }
    return false;
}

// The words after the verb, which only solve and the puzzle commands take.
bool ReadOperand(const char* pszWord, CRemoteCommand& command, bool& bHavePuzzle) {
    switch (command.nVerb) {
    case Verb::Check:
    case Verb::Type:
        if (bHavePuzzle) {
            return false;
        }
        command.strPuzzle = pszWord;
        bHavePuzzle = true;
        return true;
    case Verb::Solve:
        if (std::strcmp(pszWord, "--wait") == 0) {
            command.bWait = true;
            return true;
        }
        return command.nSpeedId == 0 && ReadSpeed(pszWord, command.nSpeedId);
    default:
        return false;
    }
}

} // namespace

bool ParseCommandLine(int argc, char** argv, CRemoteCommand& command, std::string& strError) {
    command = CRemoteCommand();
    bool bHaveVerb = false;
    bool bHavePuzzle = false;
    for (int i = 1; i < argc; ++i) {
        const char* pszWord = argv[i];
        if (std::strcmp(pszWord, "--help") == 0 || std::strcmp(pszWord, "-h") == 0) {
            command.nVerb = Verb::Help;
            return true;
        }
        if (std::strcmp(pszWord, "--pid") == 0) {
            if (i + 1 == argc || !ReadPid(argv[i + 1], command.dwPid)) {
                strError = "--pid needs a process id";
                return false;
            }
            ++i;
        } else if (!bHaveVerb) {
            if (!ReadVerb(pszWord, command.nVerb)) {
                strError = std::string("unknown command \"") + pszWord + "\"";
                return false;
            }
            bHaveVerb = true;
        } else if (!ReadOperand(pszWord, command, bHavePuzzle)) {
            strError = std::string("unexpected \"") + pszWord + "\"";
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
    return true;
}

} // namespace cli
