#include "remote/CellTexts.h"

namespace remote {

std::string CellText(int nValue) {
    return nValue == 0 ? std::string() : std::to_string(nValue);
}

CellTexts TextsOf(const Grid& grid) {
    CellTexts texts;
    for (int k = 0; k < GRID_CELLS; ++k) {
        texts[k] = CellText(grid[k]);
    }
    return texts;
}

} // namespace remote
