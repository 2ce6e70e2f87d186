// Writes a program file's own size into the text that the Info box shows, in place.
// The resource holds a run of '#' characters (UTF-16, as Windows stores dialog texts); they are
// replaced, keeping their number, by "N bytes" (N with thousands separators) padded with
// blanks, so that the file keeps its size and the stated size stays true. The PE header's
// checksum, which the linker computed over the old bytes, is then computed again over the new.
// Usage: SizeStamp PROGRAM.exe
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

const std::size_t kMinPlaceholder = 12;

std::string WithSeparators(std::size_t nValue) {
    std::string strDigits = std::to_string(nValue);
    for (int i = static_cast<int>(strDigits.size()) - 3; i > 0; i -= 3) {
        strDigits.insert(static_cast<std::size_t>(i), ",");
    }
    return strDigits;
}

// Start of the first run of at least kMinPlaceholder UTF-16 '#' characters, and its length.
bool FindPlaceholder(const std::vector<char>& bytes, std::size_t& nStart, std::size_t& nChars) {
    for (std::size_t i = 0; i + 1 < bytes.size(); ++i) {
        std::size_t n = 0;
        while (i + 2 * n + 1 < bytes.size() && bytes[i + 2 * n] == '#' &&
               bytes[i + 2 * n + 1] == 0) {
            ++n;
        }
        if (n >= kMinPlaceholder) {
            nStart = i;
            nChars = n;
            return true;
        }
        i += 2 * n;
    }
    return false;
}

std::uint32_t ReadU32(const std::vector<char>& bytes, std::size_t nAt) {
    std::uint32_t nValue = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        nValue |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[nAt + i])) << (8 * i);
    }
    return nValue;
}

void WriteU32(std::vector<char>& bytes, std::size_t nAt, std::uint32_t nValue) {
    for (std::size_t i = 0; i < 4; ++i) {
        bytes[nAt + i] = static_cast<char>((nValue >> (8 * i)) & 0xFF);
    }
}

// Where the optional header's CheckSum field is: after "PE\0\0" (at the offset that the DOS
// header gives at 0x3C), the 20-byte file header and 64 bytes of the optional header.
bool FindChecksum(const std::vector<char>& bytes, std::size_t& nAt) {
    if (bytes.size() < 0x40 || bytes[0] != 'M' || bytes[1] != 'Z') {
        return false;
    }
    const std::size_t nPe = ReadU32(bytes, 0x3C);
    nAt = nPe + 4 + 20 + 64;
    return nAt + 4 <= bytes.size() && bytes[nPe] == 'P' && bytes[nPe + 1] == 'E' &&
           bytes[nPe + 2] == 0 && bytes[nPe + 3] == 0;
}

// The PE image checksum of a file whose checksum field holds zero: its 16-bit little-endian
// words (an odd last byte counts as a word of its own) added with end-around carry, plus the
// file's length.
std::uint32_t PeChecksum(const std::vector<char>& bytes) {
    std::uint32_t nSum = 0;
    for (std::size_t i = 0; i < bytes.size(); i += 2) {
        std::uint32_t nWord = static_cast<unsigned char>(bytes[i]);
        if (i + 1 < bytes.size()) {
            nWord |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[i + 1])) << 8;
        }
        nSum += nWord;
        nSum = (nSum & 0xFFFF) + (nSum >> 16);
    }
    return nSum + static_cast<std::uint32_t>(bytes.size());
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: SizeStamp PROGRAM.exe\n");
        return 2;
    }
    std::fstream file(argv[1], std::ios::in | std::ios::out | std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(file)),
                            std::istreambuf_iterator<char>());
    std::size_t nChecksumAt = 0;
    if (!file || !FindChecksum(bytes, nChecksumAt)) {
        std::fprintf(stderr, "SizeStamp: %s is not a PE file\n", argv[1]);
        return 1;
    }
    std::size_t nStart = 0;
    std::size_t nChars = 0;
    if (!FindPlaceholder(bytes, nStart, nChars)) {
        std::fprintf(stderr, "SizeStamp: %s holds no size placeholder\n", argv[1]);
        return 1;
    }
    std::string strText = WithSeparators(bytes.size()) + " bytes";
    if (strText.size() > nChars) {
        std::fprintf(stderr, "SizeStamp: \"%s\" is longer than the placeholder\n", strText.c_str());
        return 1;
    }
    strText.resize(nChars, ' ');
    for (std::size_t i = 0; i < nChars; ++i) {
        bytes[nStart + 2 * i] = strText[i];
    }
    WriteU32(bytes, nChecksumAt, 0);
    WriteU32(bytes, nChecksumAt, PeChecksum(bytes));
    file.clear();
    file.seekp(0);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return file ? 0 : 1;
}
