#include "solve-cli/PuzzleInput.h"

#include "cli-common/PuzzleArgument.h"
#include "puzzle/PuzzleText.h"

namespace solve {

namespace {

void Refuse(const std::string& strSource, const std::string& strFault, const PuzzleSink& sink) {
    CPuzzleIn puzzle{strSource, false, Grid{}, strFault, std::string()};
    sink(puzzle);
}

// A stream is one puzzle only when the whole of it reads as one, so its lines are held until
// that is known: to its end, or until it holds too much for one puzzle (more lines with
// anything on them than a grid's rows, or more bytes than a file of one puzzle). Else it is a
// batch, whose lines are then read one by one: those held first, then the rest as they come.
class CStreamReader {
public:
    CStreamReader(std::FILE* pFile, const std::string& strName, const PuzzleSink& sink)
        : m_lines(pFile), m_strName(strName), m_sink(sink) {}

    void Read() {
        cli_common::CTextLine line;
        bool bHeldAny = false;
        while (m_lines.Next(line)) {
            bHeldAny = bHeldAny || !line.bEmpty;
            if (m_bBatch) {
                TakeBatchLine(line);
                continue;
            }
            m_held.Take(line);
            if (m_held.Held().size() > GRID_SIDE ||
                m_lines.BytesRead() > cli_common::MAX_PUZZLE_FILE) {
                StartBatch();
            }
        }
        std::string strFault;
        if (m_lines.Failed(strFault)) {
            Refuse(m_strName, strFault, m_sink);
        } else if (!m_bBatch) {
            FinishHeld();
        } else if (!bHeldAny) {
            Refuse(m_strName, cli_common::NO_PUZZLE, m_sink);
        }
    }

private:
    void StartBatch() {
        m_bBatch = true;
        for (const cli_common::CTextLine& held : m_held.Held()) {
            TakeBatchLine(held);
        }
        m_held.Clear();
    }

    void FinishHeld() {
        CPuzzleIn puzzle{m_strName, false, Grid{}, std::string(), std::string()};
        puzzle.bRead = m_held.ReadAsOne(puzzle.grid, puzzle.strFault);
        if (puzzle.bRead || m_held.Held().empty()) {
            m_sink(puzzle);
        } else {
            StartBatch();
        }
    }

    // Every line of a batch passes through m_line, whose memory serves them all.
    void TakeBatchLine(const cli_common::CTextLine& line) {
        if (line.bEmpty) {
            return;
        }
        CPuzzleIn& puzzle = m_line;
        puzzle.strSource.assign(m_strName).append(":").append(std::to_string(line.nNumber));
        puzzle.bRead = false;
        puzzle.strFault.clear();
        puzzle.strText.clear();
        if (line.HasFault()) {
            puzzle.strFault = cli_common::LineFaultMessage(line, false);
        } else {
            puzzle.strText = line.strText;
        }
        m_sink(puzzle);
    }

    cli_common::CTextLines m_lines;
    const std::string& m_strName;
    const PuzzleSink& m_sink;
    bool m_bBatch = false;
    cli_common::CPuzzleLines m_held; // until m_bBatch
    CPuzzleIn m_line{std::string(), false, Grid{}, std::string(), std::string()};
};

} // namespace

void ReadPuzzle(CPuzzleIn& puzzle) {
    if (puzzle.strText.empty()) {
        return;
    }
    PuzzleTextError error{};
    puzzle.bRead =
        ReadPuzzleLine(puzzle.strText.data(), puzzle.strText.size(), puzzle.grid, error) != 0;
    if (!puzzle.bRead) {
        puzzle.strFault = error.szMessage;
    }
    puzzle.strText.clear();
}

void ReadStream(std::FILE* pFile, const std::string& strName, const PuzzleSink& sink) {
    CStreamReader(pFile, strName, sink).Read();
}

void ReadArgument(const std::string& strArgument, int nArgument, std::FILE* pIn,
                  const PuzzleSink& sink) {
    if (strArgument == "-") {
        ReadStream(pIn, "-", sink);
        return;
    }
    const cli_common::CArgument argument = cli_common::TakeArgument(strArgument);
    switch (argument.nKind) {
    case cli_common::ArgumentKind::Text: {
        CPuzzleIn puzzle{"arg " + std::to_string(nArgument), true, argument.grid, std::string(),
                         std::string()};
        sink(puzzle);
        break;
    }
    case cli_common::ArgumentKind::NotFound:
        Refuse("arg " + std::to_string(nArgument), argument.strFault, sink);
        break;
    case cli_common::ArgumentKind::Refused:
        Refuse(strArgument, argument.strFault, sink);
        break;
    case cli_common::ArgumentKind::File:
        ReadStream(argument.pFile, strArgument, sink);
        std::fclose(argument.pFile);
        break;
    }
}

} // namespace solve
