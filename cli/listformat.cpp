#include "cli/listformat.h"

#include "mailbox/emailrange.h"
#include "mime/headerdecode.h"

#include <algorithm>
#include <array>
#include <cstdio>

namespace quillmend {

namespace {

const char* Status(const TEmailView& email)
{
    if (email.Fragment)
        return "fragment";
    return MarkedDeleted(email) ? "deleted" : "normal";
}

// An absent value becomes a bare null, so it stays distinct from a stored 0.
std::string JsonNumber(const std::optional<uint32_t>& value)
{
    return value ? std::to_string(*value) : std::string("null");
}

} // namespace

// Quotes only a field holding a comma, a quote or a line break; the rest pass unchanged. Inner
// quotes are doubled: a"b comes out as "a""b".
std::string CsvField(std::string_view text)
{
    if (text.find_first_of(",\"\r\n") == std::string_view::npos)
        return std::string(text);
    std::string quoted = "\"";
    for (char c : text) {
        if (c == '"')
            quoted += '"';
        quoted += c;
    }
    return quoted + '"';
}

// Returns the value with its surrounding quotes. Bytes from 0x20 up, other than the quote and the
// backslash, are copied as they are, so the result is valid JSON only if the text is valid UTF-8.
std::string JsonString(std::string_view text)
{
    std::string out = "\"";
    for (char c : text) {
        // Where char is signed, bytes of 0x80 and above would be negative, pass the test for below
        // 0x20 and be escaped as control characters.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", byte);
            out += escaped;
        } else {
            out += c;
        }
    }
    return out + '"';
}

std::string Base64(std::string_view bytes)
{
    static constexpr char Digits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    // Four digits for every started group of three bytes: 4 bytes give (4 + 2) / 3 * 4 = 8.
    out.reserve((bytes.size() + 2) / 3 * 4);
    size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        const uint32_t group = static_cast<uint32_t>(static_cast<unsigned char>(bytes[i])) << 16
            | static_cast<uint32_t>(static_cast<unsigned char>(bytes[i + 1])) << 8
            | static_cast<unsigned char>(bytes[i + 2]);
        // Takes the 24 bits six at a time, highest first.
        for (int shift = 18; shift >= 0; shift -= 6)
            out += Digits[group >> shift & 63];
    }
    // One or two bytes are left over. The missing low bits count as zero and "=" fills the group
    // to four: the single byte "M" (0x4D) gives 19 and 16, so "TQ==".
    if (const size_t rest = bytes.size() - i; rest > 0) {
        uint32_t group = static_cast<uint32_t>(static_cast<unsigned char>(bytes[i])) << 16;
        if (rest == 2)
            group |= static_cast<uint32_t>(static_cast<unsigned char>(bytes[i + 1])) << 8;
        out += Digits[group >> 18 & 63];
        out += Digits[group >> 12 & 63];
        out += rest == 2 ? Digits[group >> 6 & 63] : '=';
        out += '=';
    }
    return out;
}

TListWriter::TListWriter(TListFormat format)
    : FFormat(format)
{
}

// The column order must match what AppendRow writes. JSON rows carry their own names, so that
// heading is empty.
std::string TListWriter::Heading() const
{
    switch (FFormat) {
    case TListFormat::Tsv:
        return "number\tstatus\tdate\tfrom\tto\tsubject\tdate_utc\n";
    case TListFormat::Csv:
        return "number,status,date,from,to,subject,date_utc\r\n";
    case TListFormat::Json:
        break;
    }
    return {};
}

void TListWriter::AppendRow(std::string& out, size_t number, const TEmailView& email) const
{
    const std::array<std::string, 4> shown = { DecodeHeaderText(email.Date), DecodeHeaderText(email.From),
        DecodeHeaderText(email.To), DecodeHeaderText(email.Subject) };
    const std::optional<int64_t> seconds = ParseDateSeconds(email.Date);
    const std::string utc = seconds ? IsoUtc(*seconds) : std::string();
    switch (FFormat) {
    case TListFormat::Tsv:
        // Decoded values hold no tab, CR or LF (each becomes a space or goes), so none needs quoting.
        out += std::to_string(number);
        out += '\t';
        out += Status(email);
        for (const std::string& value : shown) {
            out += '\t';
            out += value;
        }
        out += '\t';
        out += utc;
        out += '\n';
        return;
    case TListFormat::Csv:
        out += std::to_string(number);
        out += ',';
        out += Status(email);
        for (const std::string& value : shown) {
            out += ',';
            out += CsvField(value);
        }
        out += ',';
        out += utc;
        out += "\r\n";
        return;
    case TListFormat::Json:
        out += "{\"number\":" + std::to_string(number);
        out += ",\"status\":\"";
        out += Status(email);
        out += "\",\"date\":" + JsonString(shown[0]) + ",\"date_utc\":" + (utc.empty() ? "null" : JsonString(utc))
            + ",\"from\":" + JsonString(shown[1]) + ",\"to\":" + JsonString(shown[2])
            + ",\"subject\":" + JsonString(shown[3]);
        out += ",\"raw_date\":\"" + Base64(email.Date) + "\",\"raw_from\":\"" + Base64(email.From) + "\",\"raw_to\":\""
            + Base64(email.To) + "\",\"raw_subject\":\"" + Base64(email.Subject) + '"';
        out += ",\"message_start\":" + std::to_string(email.MessageStart) + ",\"body_start\":"
            + std::to_string(email.BodyStart) + ",\"message_end\":" + std::to_string(email.MessageEnd);
        out += ",\"x_mozilla_status\":" + JsonNumber(email.MozillaStatus)
            + ",\"x_mozilla_status2\":" + JsonNumber(email.MozillaStatus2) + "}\n";
        return;
    }
}

// The extra columns must come in the same order here as in AppendRow, since TSV and CSV rows do
// not repeat the names.
std::string TListWriter::Heading(const TExtraColumns& extra) const
{
    std::string heading = Heading();
    if (heading.empty())
        return heading;
    // Before the line end: "\n" for TSV, "\r\n" for CSV.
    const size_t end = heading.find_last_not_of("\r\n") + 1;
    std::string names;
    for (const auto& column : extra) {
        names += FFormat == TListFormat::Tsv ? '\t' : ',';
        names += column.first;
    }
    heading.insert(end, names);
    return heading;
}

// For JSON the result includes its quotes, since AppendRow puts the value straight after the
// colon.
std::string TListWriter::TextValue(std::string_view text) const
{
    switch (FFormat) {
    case TListFormat::Tsv: {
        std::string value(text);
        std::replace_if(
            value.begin(), value.end(), [](char c) { return c == '\t' || c == '\r' || c == '\n'; }, ' ');
        return value;
    }
    case TListFormat::Csv:
        return CsvField(text);
    case TListFormat::Json:
        break;
    }
    return JsonString(text);
}

void TListWriter::AppendRow(std::string& out, size_t number, const TEmailView& email, const TExtraColumns& extra) const
{
    const size_t start = out.size();
    AppendRow(out, number, email);
    // The row without its end ("\n", "\r\n" or "}\n"), the extra columns, the end again.
    const size_t end = out.find_last_not_of(FFormat == TListFormat::Json ? "}\n" : "\r\n") + 1;
    const std::string lineEnd = out.substr(std::max(end, start));
    out.resize(std::max(end, start));
    for (const auto& column : extra) {
        switch (FFormat) {
        case TListFormat::Tsv:
            out += '\t';
            out += column.second;
            break;
        case TListFormat::Csv:
            out += ',';
            out += column.second;
            break;
        case TListFormat::Json:
            out += ",\"" + std::string(column.first) + "\":" + column.second;
            break;
        }
    }
    out += lineEnd;
}

} // namespace quillmend
