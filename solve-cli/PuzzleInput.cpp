#include "PuzzleInput.h"

#include "LineReader.h"
#include "entry/PuzzleText.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>

namespace solve {

namespace {

void ReadText(const std::string& strText, CPuzzleIn& puzzle) {
    PuzzleTextError error{};
    puzzle.bRead = ReadPuzzleText(strText.data(), strText.size(), puzzle.grid, error) != 0;
    if (!puzzle.bRead) {
        puzzle.strFault = error.szMessage;
    }
}

void Refuse(const std::string& strSource, const std::string& strFault, const PuzzleSink& sink) {
    sink(CPuzzleIn{strSource, false, Grid{}, strFault});
}

// The message that refuses a file of another kind than a regular one.
const char* NotRegular(const struct stat& status) {
    switch (status.st_mode & S_IFMT) {
    case S_IFDIR:
        return "not a regular file: a directory";
    case S_IFIFO:
        return "not a regular file: a pipe (FIFO)";
    case S_IFCHR:
        return "not a regular file: a device";
    default:
        return "not a regular file";
    }
}

// Fewer kept characters than this on the first line that holds any make it a grid's first row:
// nearer a row's 9 than a puzzle's 81, so that a row mistyped is still told as one.
const std::size_t MAX_FIRST_ROW = 40;

// A stream is read line by line: blank lines, comments and lines of layout alone wait for the
// first line that holds more. When that is a grid's first row, the whole stream is one puzzle;
// else it starts a batch of a puzzle a line.
class CStreamReader {
public:
    CStreamReader(std::FILE* pFile, const std::string& strName, const PuzzleSink& sink)
        : m_lines(pFile), m_strName(strName), m_sink(sink) {}

    void Read() {
        std::string strLine;
        bool bTooLong = false;
        while (m_lines.Next(strLine, bTooLong)) {
            if (!Take(strLine, bTooLong)) {
                return;
            }
        }
        Finish();
    }

private:
    enum class Mode { Undecided, Batch, OnePuzzle };

    // False once the stream needs no more reading.
    bool Take(const std::string& strLine, bool bTooLong) {
        // A comment is dropped however long it is.
        if (IsCommentLine(strLine.data(), strLine.size())) {
            bTooLong = false;
        }
        const std::size_t nKept = CountKeptCharacters(strLine.data(), strLine.size());
        if (m_nMode == Mode::Undecided && (nKept > 0 || bTooLong)) {
            m_nMode = nKept <= MAX_FIRST_ROW && !bTooLong ? Mode::OnePuzzle : Mode::Batch;
            m_bHeldAny = true;
        }
        if (m_nMode == Mode::Batch) {
            m_strText.clear();
            TakeBatchLine(strLine, bTooLong, nKept);
            return true;
        }
        if (bTooLong) {
            Refuse(m_strName,
                   "line " + std::to_string(m_lines.LineNumber()) + " is longer than " +
                       std::to_string(CLineReader::MAX_LINE) + " characters: too long for a puzzle",
                   m_sink);
            return false;
        }
        m_strText += strLine;
        m_strText += '\n';
        if (m_strText.size() <= MAX_PUZZLE_FILE) {
            return true;
        }
        if (m_nMode == Mode::Undecided) {
            // Only lines that hold no puzzle so far: none of them needs to be kept.
            m_strText.clear();
            return true;
        }
        Refuse(m_strName,
               "more than " + std::to_string(MAX_PUZZLE_FILE / 1024) +
                   " KiB, too long for one puzzle (a batch holds a whole puzzle on each line)",
               m_sink);
        return false;
    }

    void TakeBatchLine(const std::string& strLine, bool bTooLong, std::size_t nKept) {
        if (nKept == 0 && !bTooLong) {
            return;
        }
        CPuzzleIn puzzle{m_strName + ":" + std::to_string(m_lines.LineNumber()), false, Grid{},
                         std::string()};
        if (bTooLong) {
            puzzle.strFault = "longer than " + std::to_string(CLineReader::MAX_LINE) +
                              " characters: too long for a puzzle";
        } else {
            ReadText(strLine, puzzle);
        }
        m_sink(puzzle);
    }

    void Finish() {
        if (m_lines.Failed()) {
            Refuse(m_strName, std::string("cannot be read to its end: ") + std::strerror(errno),
                   m_sink);
        } else if (!m_bHeldAny) {
            Refuse(m_strName, "holds no puzzle: only blank lines, comments and layout", m_sink);
        } else if (m_nMode == Mode::OnePuzzle) {
            CPuzzleIn puzzle{m_strName, false, Grid{}, std::string()};
            ReadText(m_strText, puzzle);
            m_sink(puzzle);
        }
    }

    CLineReader m_lines;
    const std::string& m_strName;
    const PuzzleSink& m_sink;
    Mode m_nMode = Mode::Undecided;
    bool m_bHeldAny = false;
    std::string m_strText; // the lines of one puzzle, or those before the first that decides
};

} // namespace

void ReadStream(std::FILE* pFile, const std::string& strName, const PuzzleSink& sink) {
    CStreamReader(pFile, strName, sink).Read();
}

void ReadArgument(const std::string& strArgument, int nArgument, std::FILE* pIn,
                  const PuzzleSink& sink) {
    if (strArgument == "-") {
        ReadStream(pIn, "-", sink);
        return;
    }
    struct stat status = {};
    if (stat(strArgument.c_str(), &status) != 0) {
        CPuzzleIn puzzle{"arg " + std::to_string(nArgument), false, Grid{}, std::string()};
        ReadText(strArgument, puzzle);
        if (!puzzle.bRead) {
            // A mistyped file name reads as a text with bad symbols: say that no file was found.
            puzzle.strFault = "no such file, and not a puzzle text: " + puzzle.strFault;
        }
        sink(puzzle);
        return;
    }
    if ((status.st_mode & S_IFMT) != S_IFREG) {
        Refuse(strArgument, NotRegular(status), sink);
        return;
    }
    std::FILE* pFile = std::fopen(strArgument.c_str(), "rb");
    if (pFile == nullptr) {
        Refuse(strArgument, std::string("cannot be opened: ") + std::strerror(errno), sink);
        return;
    }
    ReadStream(pFile, strArgument, sink);
    std::fclose(pFile);
}

} // namespace solve
