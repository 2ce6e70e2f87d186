#include "engine/CellMark.h"

std::int32_t NextMark(std::int32_t nMark, int nShown, std::int32_t nNew) {
    if (nShown == nNew) {
        return MARK_UNCHANGED;
    }
    if (nShown == 0) {
        return MARK_APPEARED;
    }
    if (nNew == 0) {
        return MARK_DISAPPEARED;
    }
    return nMark;
}

int IsCellHidden(std::int32_t nGiven, std::int32_t nHidden) {
    return nGiven == 0 && nHidden != 0;
}
