#include "tests/support/PuzzleFile.h"

#include "puzzle/PuzzleText.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#ifndef NONAGRID_TEST_DATA_DIR
#error "NONAGRID_TEST_DATA_DIR must name the directory of the test data"
#endif

namespace support {

namespace {

// The file's cells field is a puzzle text of one line; anything else there is a fault of the
// file, named with the reader's own message.
Grid ReadCells(const std::string& strName, const std::string& strCells,
               const std::string& strPath) {
    Grid grid{};
    PuzzleTextError error{};
    if (!ReadPuzzleText(strCells.data(), strCells.size(), grid, error)) {
        throw std::runtime_error("puzzle '" + strName + "' in " + strPath + ": " + error.szMessage);
    }
    return grid;
}

} // namespace

std::string DataFilePath(const char* pszFile) {
    return std::string(NONAGRID_TEST_DATA_DIR) + "/" + pszFile;
}

Grid LoadPuzzle(const char* pszName) {
    const std::string strPath = DataFilePath("puzzles.txt");
    std::ifstream file(strPath);
    if (!file) {
        throw std::runtime_error("cannot open " + strPath);
    }
    std::string strLine;
    while (std::getline(file, strLine)) {
        std::istringstream fields(strLine);
        std::string strName;
        std::string strCells;
        if ((fields >> strName >> strCells) && strName == pszName) {
            return ReadCells(strName, strCells, strPath);
        }
    }
    throw std::runtime_error(std::string("no puzzle named '") + pszName + "' in " + strPath);
}

std::string PuzzleCells(const char* pszName) {
    std::string strCells;
    for (const std::int32_t nDigit : LoadPuzzle(pszName)) {
        strCells += nDigit == 0 ? '.' : static_cast<char>('0' + nDigit);
    }
    return strCells;
}

} // namespace support
