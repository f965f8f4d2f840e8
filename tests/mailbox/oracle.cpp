#include "oracle.h"

#include <cctype>
#include <fstream>
#include <iterator>
#include <optional>
#include <regex>
#include <stdexcept>

namespace quillmend {

namespace oracle {

namespace {

std::string ReadAll(const std::string& name)
{
    std::ifstream in(name, std::ios::binary);
    if (!in)
        throw std::runtime_error("oracle cannot open " + name);
    return { std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>() };
}

// text: the line without LF or CR LF.
bool IsSeparator(const std::string& text)
{
    if (text.compare(0, 7, "From - ") == 0)
        return true;
    if (text.size() > 4096)
        return false;
    static const std::regex onlySpaces("From +");
    static const std::regex mbox("From +[^ \t\r\v\f]+ +(Mon|Tue|Wed|Thu|Fri|Sat|Sun) +"
                                 "(Jan|Feb|Mar|Apr|May|Jun|Jul|Aug|Sep|Oct|Nov|Dec) +[0-9]{1,2} +"
                                 "[0-9][0-9]:[0-9][0-9](:[0-9][0-9])? +"
                                 "((([+-][0-9]{4})|[A-Z]{1,5}) +[0-9]{4}|[0-9]{4}( +(([+-][0-9]{4})|[A-Z]{1,5}))?) *");
    return std::regex_match(text, onlySpaces) || std::regex_match(text, mbox);
}

std::optional<uint32_t> Status(const std::string& raw)
{
    if (raw.size() > 64)
        return std::nullopt;
    const size_t a = raw.find_first_not_of(" \t");
    if (a == std::string::npos)
        return std::nullopt;
    const std::string digits = raw.substr(a, raw.find_last_not_of(" \t") + 1 - a);
    if (digits.empty() || digits.size() > 8 || digits.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos)
        return std::nullopt;
    return static_cast<uint32_t>(std::stoul(digits, nullptr, 16));
}

std::string Upper(std::string s)
{
    for (char& c : s)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

} // namespace

TEmailArray ParseFile(const std::string& fileName)
{
    const std::string bytes = ReadAll(fileName);
    TEmailArray emails;
    bool inHeaders = false;
    std::string* value = nullptr; // what a folded line continues
    std::string status[2];
    bool statusSeen[2] = { false, false };
    auto finishHeaders = [&] {
        if (!inHeaders)
            return;
        inHeaders = false;
        if (statusSeen[0])
            emails.back().MozillaStatus = Status(status[0]);
        if (statusSeen[1])
            emails.back().MozillaStatus2 = Status(status[1]);
    };
    size_t pos = 0;
    for (size_t lf; (lf = bytes.find('\n', pos)) != std::string::npos; pos = lf + 1) {
        const std::string line = bytes.substr(pos, lf + 1 - pos);
        std::string text = line.substr(0, line.size() - 1);
        if (!text.empty() && text.back() == '\r')
            text.pop_back();
        const auto offset = static_cast<int64_t>(pos);

        if (inHeaders && text.empty()) {
            emails.back().BodyStart = offset;
            finishHeaders();
        } else if (IsSeparator(text)) {
            finishHeaders();
            if (!emails.empty() && emails.back().MessageEnd == 0)
                emails.back().MessageEnd = offset;
            emails.push_back(TEmail {});
            emails.back().MessageStart = offset;
            inHeaders = true;
            value = nullptr;
            statusSeen[0] = statusSeen[1] = false;
        } else if (inHeaders) {
            if (text[0] == ' ' || text[0] == '\t') {
                if (value)
                    *value += text;
                continue;
            }
            value = nullptr;
            const size_t colon = text.find(':');
            if (colon == std::string::npos || colon == 0 || colon + 1 >= text.size() || text[colon + 1] != ' ')
                continue;
            bool printable = true;
            for (size_t i = 0; i < colon; ++i)
                printable = printable && text[i] >= '!' && text[i] <= '~';
            if (!printable)
                continue;
            const std::string name = Upper(text.substr(0, colon));
            TEmail& e = emails.back();
            std::string* field = name == "FROM" ? &e.From
                : name == "TO"                  ? &e.To
                : name == "SUBJECT"             ? &e.Subject
                : name == "DATE"                ? &e.Date
                                                : nullptr;
            const int k = name == "X-MOZILLA-STATUS" ? 0 : name == "X-MOZILLA-STATUS2" ? 1 : -1;
            if (k >= 0 && !statusSeen[k]) {
                statusSeen[k] = true;
                field = &status[k];
            }
            if (field) {
                *field = text.substr(colon + 1);
                value = field;
            }
        }
    }
    finishHeaders();
    if (!emails.empty() && emails.back().MessageEnd == 0)
        emails.back().MessageEnd = static_cast<int64_t>(pos);
    return emails;
}

} // namespace oracle

} // namespace quillmend
