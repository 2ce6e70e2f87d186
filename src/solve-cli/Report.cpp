#include "solve-cli/Report.h"

#include <algorithm>
#include <cstdio>

namespace solve {

std::string GridSymbols(const Grid& grid) {
    std::string strSymbols(GRID_CELLS, '.');
    for (int k = 0; k < GRID_CELLS; ++k) {
        if (grid[k] != 0) {
            strSymbols[k] = static_cast<char>('0' + grid[k]);
        }
    }
    return strSymbols;
}

namespace {

// A field of the tab-separated text on one line and in one field, however its name was typed:
// a tab, line feed, carriage return or backslash as "\t", "\n", "\r" or "\\". Appended, and
// looked through by a plain loop: find_first_of calls memchr once a character, which costs a
// batch of short searches more than its searching.
void AppendEscaped(const std::string& strField, std::string& strEscaped) {
    const bool bPlain = std::none_of(strField.begin(), strField.end(), [](char ch) {
        return ch == '\t' || ch == '\n' || ch == '\r' || ch == '\\';
    });
    if (bPlain) {
        strEscaped += strField;
        return;
    }
    for (const char ch : strField) {
        switch (ch) {
        case '\t':
            strEscaped += "\\t";
            break;
        case '\n':
            strEscaped += "\\n";
            break;
        case '\r':
            strEscaped += "\\r";
            break;
        case '\\':
            strEscaped += "\\\\";
            break;
        default:
            strEscaped += ch;
        }
    }
}

// One line's fields, joined as the format says, into strLine (emptied first).
class CLine {
public:
    CLine(Format nFormat, std::string& strLine) : m_nFormat(nFormat), m_strLine(strLine) {
        m_strLine.clear();
    }

    void Field(const std::string& strField);
    void Field(std::int64_t nValue) { Field(std::to_string(nValue)); }
    void End() { m_strLine += '\n'; }

private:
    Format m_nFormat;
    std::string& m_strLine;
    int m_nFields = 0; // on m_strLine so far
};

void CLine::Field(const std::string& strField) {
    const bool bCsv = m_nFormat == Format::Csv;
    if (m_nFields++ > 0) {
        m_strLine += bCsv ? ',' : '\t';
    }
    if (!bCsv) {
        if (strField.empty()) {
            m_strLine += '-';
        } else {
            AppendEscaped(strField, m_strLine);
        }
        return;
    }
    if (strField.find_first_of(",\"\r\n") == std::string::npos) {
        m_strLine += strField;
        return;
    }
    m_strLine += '"';
    for (const char ch : strField) {
        m_strLine += ch;
        if (ch == '"') {
            m_strLine += '"';
        }
    }
    m_strLine += '"';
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
    line.Field(result.nSteps);
    if (m_bSummary) {
        const CRunCounts& counts = result.counts;
        line.Field(counts.nPlacements);
        line.Field(counts.nDeadEnds);
        line.Field(counts.nEmptied);
        line.Field(counts.nDeepest);
        char szTime[32];
        std::snprintf(szTime, sizeof szTime, "%.1f", counts.dMicroseconds);
        line.Field(szTime);
    }
    line.Field(bHasGrid ? GridSymbols(result.grid) : std::string());
    line.Field(result.strOutcome);
    line.End();
}

void CReport::Step(const std::string& strSource, std::int64_t nStep, const CTraceStep& step,
                   const Grid& shown) {
    const bool bCell = step.change != TraceChange::Nothing && step.change != TraceChange::Solved;
    CLine line(m_nFormat, m_strLine);
    line.Field(strSource);
    line.Field(nStep);
    line.Field(TraceChangeName(step.change));
    line.Field(bCell ? std::to_string(step.nRow) : std::string());
    line.Field(bCell ? std::to_string(step.nColumn) : std::string());
    line.Field(bCell ? std::to_string(step.nValue) : std::string());
    line.Field(step.nProgress);
    line.Field(step.nDepth);
    if (m_bGrids) {
        line.Field(GridSymbols(shown));
    }
    line.End();
    m_out.Write(m_strLine);
}

} // namespace solve
