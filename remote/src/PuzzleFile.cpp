#include "remote/PuzzleFile.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#ifndef NONAGRID_TEST_DATA_DIR
#error "NONAGRID_TEST_DATA_DIR must name the directory of the test data"
#endif

namespace remote {

namespace {

int ParseGridText(const std::string& strCells, Grid& grid) {
    if (strCells.size() != static_cast<size_t>(GRID_CELLS)) {
        return 0;
    }
    for (int k = 0; k < GRID_CELLS; ++k) {
        char ch = strCells[k];
        if (ch == '.') {
            ch = '0';
        }
        if (ch < '0' || ch > '9') {
            return 0;
        }
        grid[k] = ch - '0';
    }
    return 1;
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
        if (!(fields >> strName >> strCells) || strName != pszName) {
            continue;
        }
        Grid grid{};
        if (!ParseGridText(strCells, grid)) {
            throw std::runtime_error("puzzle '" + strName + "' in " + strPath +
                                     " is not 81 cells of 0-9 or '.'");
        }
        return grid;
    }
    throw std::runtime_error(std::string("no puzzle named '") + pszName + "' in " + strPath);
}

} // namespace remote
