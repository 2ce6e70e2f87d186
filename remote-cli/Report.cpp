#include "Report.h"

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

std::string OneLine(const std::string& strText) {
    std::string strLine;
    bool bBreak = false;
    for (const char ch : strText) {
        if (ch == '\r' || ch == '\n') {
            bBreak = true;
            while (!strLine.empty() && strLine.back() == ' ') {
                strLine.pop_back();
            }
        } else if (!(bBreak && ch == ' ')) {
            if (bBreak && !strLine.empty()) {
                strLine += ' ';
            }
            bBreak = false;
            strLine += ch;
        }
    }
    return strLine;
}

} // namespace cli
