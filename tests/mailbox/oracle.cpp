#include "oracle.h"

#include "mailbox/emailparser.h"

#include <cstdio>
#include <stdexcept>
#include <vector>

namespace oracle {

namespace {

struct File {
    explicit File(const std::string& name) : f(std::fopen(name.c_str(), "rb"))
    {
        if (!f)
            throw std::runtime_error("oracle cannot open " + name);
    }
    ~File() { std::fclose(f); }
    int64_t Size() const
    {
        const long here = std::ftell(f);
        std::fseek(f, 0, SEEK_END);
        const long size = std::ftell(f);
        std::fseek(f, here, SEEK_SET);
        return size;
    }
    FILE* f;
};

} // namespace

int64_t FindInFile(std::string_view pattern, const std::string& fileName, int64_t startOffset)
{
    File file(fileName);
    std::fseek(file.f, startOffset, SEEK_SET);
    unsigned char buffer[1024];
    int64_t fill = 0, pos = 0, consumed = 0;
    size_t index = 1; // 1-based index of the next pattern byte to match
    auto nextByte = [&](unsigned char& b) {
        if (pos >= fill) {
            const int64_t left = file.Size() - std::ftell(file.f);
            const size_t want = left > 1024 ? 1024 : (left > 0 ? static_cast<size_t>(left) : 0);
            fill = static_cast<int64_t>(std::fread(buffer, 1, want, file.f));
            pos = 0;
            if (fill == 0)
                return false;
        }
        b = buffer[pos++];
        return true;
    };
    for (;;) {
        unsigned char b;
        if (!nextByte(b))
            return -1;
        if (b == static_cast<unsigned char>(pattern[index - 1])) {
            ++index;
        } else {
            consumed += static_cast<int64_t>(index - 1);
            index = 1;
            if (b == static_cast<unsigned char>(pattern[0]))
                ++index;
            else
                ++consumed;
        }
        if (index > pattern.size())
            return startOffset + consumed;
    }
}

TEmailArray ParseFile(const std::string& fileName)
{
    TEmailArray emails;
    File file(fileName);
    const int64_t size = file.Size();
    if (size <= 0)
        return emails;
    int64_t lineOffset = 0;
    bool inHeaders = false;
    for (;;) {
        const int64_t lineEnd = FindInFile("\r\n", fileName, lineOffset);
        if (lineEnd == -1) {
            if (!emails.empty() && emails.back().MessageEnd == 0)
                emails.back().MessageEnd = lineOffset;
            break;
        }
        std::string line(static_cast<size_t>(lineEnd - lineOffset + 2), '\0');
        std::fseek(file.f, lineOffset, SEEK_SET);
        line.resize(std::fread(line.data(), 1, line.size(), file.f));

        if (line.rfind("\r\n", 0) == 0 && inHeaders) {
            emails.back().BodyStart = lineOffset;
            inHeaders = false;
        } else if (TEmailParser::IsSeparator(line)) {
            if (!emails.empty() && emails.back().MessageEnd == 0)
                emails.back().MessageEnd = lineOffset;
            TEmail email;
            email.MessageStart = lineOffset;
            emails.push_back(email);
            inHeaders = true;
        } else if (inHeaders) {
            const TRPCField field = TEmailParser::ParseHeaderLine(line);
            if (field.Valid)
                emails.back() = TEmailParser::ApplyHeader(field, emails.back());
        }
        lineOffset = lineEnd + 2;
    }
    return emails;
}

} // namespace oracle
