#include "Report.h"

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
// a tab, line feed, carriage return or backslash as "\t", "\n", "\r" or "\\".
std::string Escaped(const std::string& strField) {
    if (strField.find_first_of("\t\n\r\\") == std::string::npos) {
        return strField;
    }
    std::string strEscaped;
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
    return strEscaped;
}

} // namespace

CReport::CReport(const CSolveOptions& options, COutput& out)
    : m_nFormat(options.nFormat),
      m_bTrace(options.bTrace),
      m_bGrids(options.bGrids),
      m_bSummary(options.bSummary),
      m_out(out),
      m_nFields(0) {}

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
    // A CSV trace holds the steps alone, so that every line has the header's fields.
    if (m_bTrace && m_nFormat == Format::Csv) {
        return;
    }
    Field(strSource);
    Field(result.nSteps);
    if (m_bSummary) {
        const CRunCounts& counts = result.counts;
        Field(counts.nPlacements);
        Field(counts.nDeadEnds);
        Field(counts.nEmptied);
        Field(counts.nDeepest);
        char szTime[32];
        std::snprintf(szTime, sizeof szTime, "%.1f", counts.dMicroseconds);
        Field(szTime);
    }
    Field(bHasGrid ? GridSymbols(result.grid) : std::string());
    Field(result.strOutcome);
    EndLine();
}

void CReport::Step(const std::string& strSource, std::int64_t nStep, const CTraceStep& step,
                   const Grid& shown) {
    const bool bCell = step.change != TraceChange::Nothing && step.change != TraceChange::Solved;
    Field(strSource);
    Field(nStep);
    Field(TraceChangeName(step.change));
    Field(bCell ? std::to_string(step.nRow) : std::string());
    Field(bCell ? std::to_string(step.nColumn) : std::string());
    Field(bCell ? std::to_string(step.nValue) : std::string());
    Field(step.nProgress);
    Field(step.nDepth);
    if (m_bGrids) {
        Field(GridSymbols(shown));
    }
    EndLine();
}

void CReport::Field(const std::string& strField) {
    const bool bCsv = m_nFormat == Format::Csv;
    if (m_nFields++ > 0) {
        m_strLine += bCsv ? ',' : '\t';
    }
    if (!bCsv) {
        m_strLine += strField.empty() ? "-" : Escaped(strField);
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

void CReport::EndLine() {
    m_strLine += '\n';
    m_out.Write(m_strLine);
    m_strLine.clear();
    m_nFields = 0;
}

} // namespace solve
