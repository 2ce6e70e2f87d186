#include "cli-common/PuzzleArgument.h"

#include "cli-common/OpenFile.h"
#include "puzzle/PuzzleText.h"

namespace cli_common {

const char NO_PUZZLE[] = "holds no puzzle: only blank lines, comments and layout";

namespace {

bool ReadText(const std::string& strText, Grid& grid, std::string& strFault) {
    PuzzleTextError error{};
    if (ReadPuzzleText(strText.data(), strText.size(), grid, error) == 0) {
        strFault = error.szMessage;
        return false;
    }
    return true;
}

} // namespace

void CPuzzleLines::Take(const CTextLine& line) {
    if (!line.bEmpty) {
        m_lines.push_back(line);
    }
}

bool CPuzzleLines::ReadAsOne(Grid& grid, std::string& strFault) const {
    if (m_lines.empty()) {
        strFault = NO_PUZZLE;
        return false;
    }
    // The lines left out held nothing: empty lines in their place keep the numbers.
    std::string strText;
    std::size_t nLines = 0;
    for (const CTextLine& line : m_lines) {
        strText.append(line.nNumber - 1 - nLines, '\n');
        nLines = line.nNumber - 1;
        if (line.HasFault()) {
            // A bad symbol before the line's fault is the first.
            PuzzleTextError error{};
            Grid before{};
            if (ReadPuzzleText(strText.data(), strText.size(), before, error) == 0 &&
                error.nKind == PuzzleTextFault::BadSymbol) {
                strFault = error.szMessage;
            } else {
                strFault = LineFaultMessage(line, true);
            }
            return false;
        }
        strText += line.strText;
        strText += '\n';
        ++nLines;
    }
    return ReadText(strText, grid, strFault);
}

bool ReadPuzzleFile(std::FILE* pFile, Grid& grid, std::string& strFault) {
    CTextLines lines(pFile);
    CPuzzleLines held;
    CTextLine line;
    while (lines.Next(line)) {
        if (lines.BytesRead() > MAX_PUZZLE_FILE) {
            strFault = "more than " + std::to_string(MAX_PUZZLE_FILE / 1024) +
                       " KiB, too long for a puzzle";
            return false;
        }
        held.Take(line);
    }
    if (lines.Failed(strFault)) {
        return false;
    }
    return held.ReadAsOne(grid, strFault);
}

CArgument TakeArgument(const std::string& strArgument) {
    CArgument argument{ArgumentKind::Text, Grid{}, nullptr, std::string()};
    if (ReadText(strArgument, argument.grid, argument.strFault)) {
        return argument;
    }
    const COpenedFile opened = OpenPuzzleFile(strArgument);
    switch (opened.nResult) {
    case Opened::File:
        argument.nKind = ArgumentKind::File;
        argument.pFile = opened.pFile;
        argument.strFault.clear();
        break;
    case Opened::NoSuchFile:
        // A mistyped file name reads as a text with bad symbols: say that no file was found.
        argument.nKind = ArgumentKind::NotFound;
        argument.strFault = "no such file, and not a puzzle text: " + argument.strFault;
        break;
    case Opened::Refused:
        argument.nKind = ArgumentKind::Refused;
        argument.strFault = opened.strFault;
        break;
    }
    return argument;
}

} // namespace cli_common
