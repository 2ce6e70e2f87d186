#include "remote-cli/Report.h"

namespace cli {

std::string GridLine(const remote::CellTexts& cells) {
    std::string strLine;
    for (const std::string& strCell : cells) {
        if (strCell.empty()) {
            strLine += '.';
        } else if (strCell.size() == 1 && strCell[0] >= '1' && strCell[0] <= '9') {
            strLine += strCell[0];
        } else {
            strLine += '?';
        }
    }
    return strLine;
}

} // namespace cli
