#include "tests/support/MainTemplate.h"

#include <iterator>

namespace support {

std::vector<CTemplateItem> MainTemplateItems() {
    std::vector<CTemplateItem> items;
    for (int nRow = 0; nRow < GRID_SIDE; ++nRow) {
        for (int nColumn = 0; nColumn < GRID_SIDE; ++nColumn) {
            items.push_back({remote::IDC_CELL_FIRST + CellIndex(nRow, nColumn), "Edit", "",
                             CELL_X_DLU[nColumn], CELL_Y_DLU[nRow], CELL_WIDTH_DLU, CELL_HEIGHT_DLU,
                             CELL_STYLE, CELL_EX_STYLE});
        }
    }
    items.insert(items.end(), std::begin(MAIN_CONTROLS), std::end(MAIN_CONTROLS));
    return items;
}

} // namespace support
