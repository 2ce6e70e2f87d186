#include "tests/solve-cli/SolveRun.h"

#include "solve-cli/SolveProgram.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

std::string ReadAll(std::FILE* pFile) {
    std::rewind(pFile);
    std::string strText;
    char achChunk[4096];
    std::size_t nRead = 0;
    while ((nRead = std::fread(achChunk, 1, sizeof achChunk, pFile)) > 0) {
        strText.append(achChunk, nRead);
    }
    return strText;
}

namespace {

std::vector<std::string> LinesOf(const std::string& strText) {
    std::vector<std::string> lines;
    std::size_t nStart = 0;
    while (nStart < strText.size()) {
        const std::size_t nEnd = strText.find('\n', nStart);
        lines.push_back(strText.substr(nStart, nEnd - nStart));
        nStart = nEnd == std::string::npos ? strText.size() : nEnd + 1;
    }
    return lines;
}

CSolveRun Run(std::FILE* pOut, const std::vector<std::string>& args, const std::string& strIn) {
    std::vector<const char*> argv = {"nonagrid-solve"};
    for (const std::string& strArg : args) {
        argv.push_back(strArg.c_str());
    }
    std::FILE* pIn = std::tmpfile();
    std::FILE* pErr = std::tmpfile();
    std::fwrite(strIn.data(), 1, strIn.size(), pIn);
    std::rewind(pIn);
    CSolveRun run;
    run.nExit = solve::RunSolve(static_cast<int>(argv.size()), argv.data(), pIn, pOut, pErr);
    run.strErr = ReadAll(pErr);
    std::fclose(pIn);
    std::fclose(pErr);
    return run;
}

} // namespace

CSolveRun RunSolveWith(const std::vector<std::string>& args, const std::string& strIn) {
    std::FILE* pOut = std::tmpfile();
    CSolveRun run = Run(pOut, args, strIn);
    run.lines = LinesOf(ReadAll(pOut));
    std::fclose(pOut);
    return run;
}

CSolveRun RunSolveInto(std::FILE* pOut, const std::vector<std::string>& args) {
    return Run(pOut, args, "");
}

CTempFile::CTempFile(const std::string& strContent, const std::string& strName) {
    std::string strTemplate = testing::TempDir() + "solve-cli-XXXXXX";
    int nFd = -1;
    if (strName.empty()) {
        nFd = mkstemp(&strTemplate[0]);
        m_strPath = strTemplate;
    } else {
        m_strPath = testing::TempDir() + strName;
        nFd = open(m_strPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    }
    if (nFd < 0 || write(nFd, strContent.data(), strContent.size()) !=
                       static_cast<ssize_t>(strContent.size())) {
        ADD_FAILURE() << "cannot write " << m_strPath;
    }
    if (nFd >= 0) {
        close(nFd);
    }
}

CTempFile::~CTempFile() {
    unlink(m_strPath.c_str());
}

std::vector<std::string> Replaced(std::vector<std::string> lines, const std::string& strFrom,
                                  const std::string& strTo) {
    for (std::string& strLine : lines) {
        for (std::size_t n = strLine.find(strFrom); n != std::string::npos;
             n = strLine.find(strFrom, n + strTo.size())) {
            strLine.replace(n, strFrom.size(), strTo);
        }
    }
    return lines;
}
