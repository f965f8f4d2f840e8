#include "oracle.h"

#include <cctype>
#include <fstream>
#include <iterator>
#include <optional>
#include <regex>
#include <stdexcept>
#include <vector>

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

// The text of the line without LF or CR LF.
std::string TextOf(const std::string& line)
{
    std::string text = line;
    if (!text.empty() && text.back() == '\n') {
        text.pop_back();
        if (!text.empty() && text.back() == '\r')
            text.pop_back();
    }
    return text;
}

// Whether the lines after lines[i] are a header block's start, as Thunderbird judges an
// unquoted "From " line in a body: a line "name:" (printable ASCII but the colon), folded lines
// after it, then another "name:" line or the empty line that closes the block. The end of the
// data gives the benefit of the doubt.
bool FollowedByHeaders(const std::vector<std::string>& lines, size_t i, bool lastUnterminated)
{
    int headers = 0;
    for (size_t j = i + 1; j < lines.size(); ++j) {
        const std::string text = TextOf(lines[j]);
        if (text.empty() && lines[j] != text) // an empty line
            return headers > 0;
        if (!text.empty() && (text[0] == ' ' || text[0] == '\t')) {
            if (headers == 0)
                return false;
            continue;
        }
        size_t name = 0;
        while (name < text.size() && text[name] >= '!' && text[name] <= '~' && text[name] != ':')
            ++name;
        if (name < text.size() && text[name] == ':') {
            if (++headers == 2)
                return true;
            continue;
        }
        // The data ends inside what may still be a name.
        const bool last = j + 1 == lines.size() && lastUnterminated;
        return last && name > 0 && name == text.size();
    }
    return true;
}

// Whether bytes [start, end) start with a header block that closes before end: the lines up to
// the first empty line are "name:" lines (printable ASCII but the colon) with folded lines after
// them, the first a "name:" line.
bool HeaderBlockAt(const std::string& bytes, size_t start, size_t end)
{
    bool headers = false;
    for (size_t pos = start; pos < end;) {
        const size_t lf = bytes.find('\n', pos);
        if (lf == std::string::npos || lf >= end)
            return false; // no whole line left, so no empty line
        const std::string line = bytes.substr(pos, lf + 1 - pos);
        const std::string text = TextOf(line);
        if (text.empty())
            return headers;
        if (text[0] == ' ' || text[0] == '\t') {
            if (!headers)
                return false;
        } else {
            size_t name = 0;
            while (name < text.size() && text[name] >= '!' && text[name] <= '~' && text[name] != ':')
                ++name;
            if (name == 0 || name == text.size() || text[name] != ':')
                return false;
            headers = true;
        }
        pos = lf + 1;
    }
    return false;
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
    // Every line, the last one also without a line end.
    std::vector<std::string> lines;
    for (size_t pos = 0; pos < bytes.size();) {
        const size_t lf = bytes.find('\n', pos);
        const size_t end = lf == std::string::npos ? bytes.size() : lf + 1;
        lines.push_back(bytes.substr(pos, end - pos));
        pos = end;
    }
    const bool lastUnterminated = !bytes.empty() && bytes.back() != '\n';

    TEmailArray emails;
    // The open message and its header block, parsed as the literal rules say.
    struct TOpen {
        TEmail Email;
        bool InHeaders = false;
        std::string* Value = nullptr;
        std::string Status[2];
        bool StatusSeen[2] = { false, false };
    };
    TOpen m;
    bool open = false;
    auto finishHeaders = [](TOpen& m) {
        if (!m.InHeaders)
            return;
        m.InHeaders = false;
        if (m.StatusSeen[0])
            m.Email.MozillaStatus = Status(m.Status[0]);
        if (m.StatusSeen[1])
            m.Email.MozillaStatus2 = Status(m.Status[1]);
    };
    auto close = [&](int64_t end) {
        finishHeaders(m);
        // The index keeps each value up to its cap and marks the cut.
        for (std::string* value : { &m.Email.From, &m.Email.To, &m.Email.Subject, &m.Email.Date })
            if (value->size() > MaxHeaderValue) {
                value->resize(MaxHeaderValue);
                m.Email.ValuesCut = true;
            }
        m.Email.MessageEnd = end;
        emails.push_back(m.Email);
        open = false;
    };
    int64_t pos = 0;
    for (size_t i = 0; i < lines.size(); pos += static_cast<int64_t>(lines[i].size()), ++i) {
        const std::string text = TextOf(lines[i]);
        const int64_t offset = pos;
        if (IsSeparator(text) && (!open || FollowedByHeaders(lines, i, lastUnterminated))) {
            if (open)
                close(offset);
            m = TOpen {};
            open = true;
            m.Email.MessageStart = offset;
            m.InHeaders = true;
            continue;
        }
        if (!open || !m.InHeaders)
            continue;
        if (text.empty() && lines[i] != text) { // an empty line with its line end
            m.Email.BodyStart = offset;
            finishHeaders(m);
            continue;
        }
        if (!text.empty() && (text[0] == ' ' || text[0] == '\t')) {
            if (m.Value)
                *m.Value += text;
            continue;
        }
        m.Value = nullptr;
        const size_t colon = text.find(':');
        if (colon == std::string::npos || colon == 0 || colon + 1 >= text.size() || text[colon + 1] != ' ')
            continue;
        bool printable = true;
        for (size_t k = 0; k < colon; ++k)
            printable = printable && text[k] >= '!' && text[k] <= '~';
        if (!printable)
            continue;
        const std::string name = Upper(text.substr(0, colon));
        std::string* field = name == "FROM" ? &m.Email.From
            : name == "TO"                  ? &m.Email.To
            : name == "SUBJECT"             ? &m.Email.Subject
            : name == "DATE"                ? &m.Email.Date
                                            : nullptr;
        const int k = name == "X-MOZILLA-STATUS" ? 0 : name == "X-MOZILLA-STATUS2" ? 1 : -1;
        if (k >= 0 && !m.StatusSeen[k]) {
            m.StatusSeen[k] = true;
            field = &m.Status[k];
        }
        if (field) {
            *field = text.substr(colon + 1);
            m.Value = field;
        }
    }
    if (open)
        close(pos);
    // Lines that end in CR only, as old Mac OS mail programs wrote them, make the whole file one
    // line, so one record at most: when a piece of the first 64 KiB that a CR ends is a
    // separator line, the file is said to be such a file and nothing is listed.
    if (emails.size() <= 1) {
        const std::string head = bytes.substr(0, 64 * 1024);
        if (head.find('\n') == std::string::npos)
            for (size_t piece = 0, cr = 0; (cr = head.find('\r', piece)) != std::string::npos; piece = cr + 1)
                if (IsSeparator(head.substr(piece, cr - piece)))
                    return {};
    }
    // A run of NUL bytes in a body that covers a whole 512-byte block at a multiple of 512 ends
    // the message when a header block follows it before the message's end; the text from the
    // header block to that end is a fragment. The first such run of a message counts.
    TEmailArray split;
    for (TEmail e : emails) {
        std::optional<TEmail> fragment;
        for (int64_t k = e.BodyStart; e.BodyStart > e.MessageStart && k < e.MessageEnd && !fragment;) {
            if (bytes[static_cast<size_t>(k)] != '\0') {
                ++k;
                continue;
            }
            int64_t end = k;
            while (end < e.MessageEnd && bytes[static_cast<size_t>(end)] == '\0')
                ++end;
            const int64_t block = (k + 511) / 512 * 512;
            if (block + 512 <= end && end < e.MessageEnd
                && HeaderBlockAt(bytes, static_cast<size_t>(end), static_cast<size_t>(e.MessageEnd))) {
                fragment.emplace();
                fragment->MessageStart = end;
                fragment->MessageEnd = e.MessageEnd;
                fragment->Fragment = true;
                e.MessageEnd = k;
            }
            k = end;
        }
        split.push_back(e);
        if (fragment)
            split.push_back(*fragment);
    }
    emails = std::move(split);
    // Bytes before the first separator line lie in no message; with more than 16 bytes of text
    // (printable ASCII or 8-bit bytes) they are listed as a fragment ahead of the messages.
    if (!emails.empty() && emails.front().MessageStart > 0) {
        int64_t text = 0;
        for (int64_t k = 0; k < emails.front().MessageStart; ++k) {
            const auto c = static_cast<unsigned char>(bytes[static_cast<size_t>(k)]);
            text += (c > 0x20 && c < 0x7F) || c >= 0x80 ? 1 : 0;
        }
        if (text > 16) {
            TEmail fragment;
            fragment.MessageEnd = emails.front().MessageStart;
            fragment.Fragment = true;
            emails.insert(emails.begin(), fragment);
        }
    }
    return emails;
}

TEmailArray WithoutDigests(TEmailArray emails)
{
    TEmailArray without;
    for (TEmail e : emails) {
        e.Digest = 0;
        without.push_back(e);
    }
    return without;
}

TEmail WithoutDigest(TEmail email)
{
    email.Digest = 0;
    return email;
}

} // namespace oracle

} // namespace quillmend
