#include "solve-cli/Report.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <iterator>

namespace solve {

namespace {

// GridSymbols, appended to strOut.
void AppendGridSymbols(const Grid& grid, std::string& strOut) {
    const std::size_t nStart = strOut.size();
    strOut.resize(nStart + GRID_CELLS);
    char* pchOut = &strOut[nStart];
    for (int k = 0; k < GRID_CELLS; ++k) {
        pchOut[k] = grid[k] != 0 ? static_cast<char>('0' + grid[k]) : '.';
    }
}

} // namespace

std::string GridSymbols(const Grid& grid) {
    std::string strSymbols;
    AppendGridSymbols(grid, strSymbols);
    return strSymbols;
}

namespace {

// What each character of a field needs, looked up rather than compared: in the tab-separated
// text, the letter of its backslash escape ('\0' for none), which keeps a field on one line
// and in one field however its name was typed; in CSV, whether the field holding it is quoted.
struct CFieldTable {
    char achEscape[256];
    bool abQuoted[256];
};

constexpr CFieldTable MakeFieldTable() {
    CFieldTable table{};
    table.achEscape[static_cast<unsigned char>('\t')] = 't';
    table.achEscape[static_cast<unsigned char>('\n')] = 'n';
    table.achEscape[static_cast<unsigned char>('\r')] = 'r';
    table.achEscape[static_cast<unsigned char>('\\')] = '\\';
    for (const char ch : {',', '"', '\r', '\n'}) {
        table.abQuoted[static_cast<unsigned char>(ch)] = true;
    }
    return table;
}

constexpr CFieldTable FIELD_TABLE = MakeFieldTable();

char EscapeOf(char ch) {
    return FIELD_TABLE.achEscape[static_cast<unsigned char>(ch)];
}

bool IsQuoted(char ch) {
    return FIELD_TABLE.abQuoted[static_cast<unsigned char>(ch)];
}

// The field, escaped for the tab-separated text: what comes before the first escape is
// appended whole, as a field mostly has none.
void AppendEscaped(const std::string& strField, std::string& strOut) {
    const auto itFirst = std::find_if(strField.begin(), strField.end(),
                                      [](char ch) { return EscapeOf(ch) != '\0'; });
    strOut.append(strField.begin(), itFirst);
    for (auto it = itFirst; it != strField.end(); ++it) {
        const char chEscape = EscapeOf(*it);
        if (chEscape == '\0') {
            strOut += *it;
        } else {
            strOut += '\\';
            strOut += chEscape;
        }
    }
}

// The field for CSV: quoted, its quotes doubled, when it holds a separator, a quote or a line
// end.
void AppendQuoted(const std::string& strField, std::string& strOut) {
    if (std::none_of(strField.begin(), strField.end(), IsQuoted)) {
        strOut += strField;
        return;
    }
    strOut += '"';
    for (const char ch : strField) {
        strOut += ch;
        if (ch == '"') {
            strOut += '"';
        }
    }
    strOut += '"';
}

// One line's fields, joined as the format says, into strLine (emptied first). Numbers and grids
// are appended as they are: neither format escapes a digit or a '.', and neither is ever empty.
class CLine {
public:
    CLine(Format nFormat, std::string& strLine) : m_nFormat(nFormat), m_strLine(strLine) {
        m_strLine.clear();
    }

    void Field(const std::string& strField);
    void Number(std::int64_t nValue);
    void Symbols(const Grid& grid) {
        Separate();
        AppendGridSymbols(grid, m_strLine);
    }
    // A number already written as text, such as a time.
    void Plain(const char* pszPlain) {
        Separate();
        m_strLine += pszPlain;
    }
    void End() { m_strLine += '\n'; }

private:
    void Separate() {
        if (m_nFields++ > 0) {
            m_strLine += m_nFormat == Format::Csv ? ',' : '\t';
        }
    }

    Format m_nFormat;
    std::string& m_strLine;
    int m_nFields = 0; // on m_strLine so far
};

void CLine::Field(const std::string& strField) {
    Separate();
    if (m_nFormat == Format::Csv) {
        AppendQuoted(strField, m_strLine);
    } else if (strField.empty()) {
        m_strLine += '-';
    } else {
        AppendEscaped(strField, m_strLine);
    }
}

void CLine::Number(std::int64_t nValue) {
    Separate();
    char achDigits[24];
    const std::to_chars_result written = std::to_chars(achDigits, std::end(achDigits), nValue);
    m_strLine.append(achDigits, written.ptr);
}

} // namespace

CReport::CReport(const CSolveOptions& options, COutput& out)
    : m_nFormat(options.nFormat),
      m_bTrace(options.bTrace),
      m_bGrids(options.bGrids),
      m_bSummary(options.bSummary),
      m_out(out) {}

void CReport::Begin() {
    if (m_nFormat != Format::Csv) {
        return;
    }
    if (m_bTrace) {
        m_out.Write(m_bGrids ? "source,step,change,row,column,value,progress,depth,grid\n"
                             : "source,step,change,row,column,value,progress,depth\n");
    } else {
        m_out.Write(m_bSummary ? "source,steps,placements,dead_ends,emptied,deepest,microseconds,"
                                 "grid,outcome\n"
                               : "source,steps,grid,outcome\n");
    }
}

void CReport::Result(const std::string& strSource, const CRunResult& result, bool bHasGrid) {
    ResultLine(strSource, result, bHasGrid, m_strLine);
    if (!m_strLine.empty()) {
        m_out.Write(m_strLine);
    }
}

void CReport::ResultLine(const std::string& strSource, const CRunResult& result, bool bHasGrid,
                         std::string& strLine) const {
    // A CSV trace holds the steps alone, so that every line has the header's fields.
    if (m_bTrace && m_nFormat == Format::Csv) {
        strLine.clear();
        return;
    }
    CLine line(m_nFormat, strLine);
    line.Field(strSource);
    line.Number(result.nSteps);
    if (m_bSummary) {
        const CRunCounts& counts = result.counts;
        line.Number(counts.nPlacements);
        line.Number(counts.nDeadEnds);
        line.Number(counts.nEmptied);
        line.Number(counts.nDeepest);
        char szTime[32];
        std::snprintf(szTime, sizeof szTime, "%.1f", counts.dMicroseconds);
        line.Plain(szTime);
    }
    if (bHasGrid) {
        line.Symbols(result.grid);
    } else {
        line.Field(std::string());
    }
    line.Field(result.strOutcome);
    line.End();
}

void CReport::Step(const std::string& strSource, std::int64_t nStep, const CTraceStep& step,
                   const Grid& shown) {
    const bool bCell = step.change != TraceChange::Nothing && step.change != TraceChange::Solved;
    CLine line(m_nFormat, m_strLine);
    line.Field(strSource);
    line.Number(nStep);
    line.Field(TraceChangeName(step.change));
    line.Field(bCell ? std::to_string(step.nRow) : std::string());
    line.Field(bCell ? std::to_string(step.nColumn) : std::string());
    line.Field(bCell ? std::to_string(step.nValue) : std::string());
    line.Number(step.nProgress);
    line.Number(step.nDepth);
    if (m_bGrids) {
        line.Symbols(shown);
    }
    line.End();
    m_out.Write(m_strLine);
}

} // namespace solve
