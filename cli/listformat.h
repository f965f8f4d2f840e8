#pragma once

#include "mailbox/messageindex.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quillmend {

// The output formats of "quillmend list".
enum class TListFormat { Tsv, Csv, Json };

// Writes the rows of "quillmend list": number, status, date, from, to, subject, the header values
// decoded as the message list shows them (DecodeHeaderText, the first kShownHeaderBytes of each),
// and date_utc: the moment the Date header names, as ISO 8601 in UTC ("2024-01-01T10:00:00Z"),
// empty (JSON: null) when it names none; date stays the header's own text. TSV and CSV
// start with a line of column names; JSON is one object per line, which also holds the raw
// header bytes base64-encoded ("raw_date", "raw_from", "raw_to", "raw_subject"), the message's
// offsets and its status values. Lines end in LF; CSV records end in CR LF (RFC 4180).
class TListWriter {
public:
    explicit TListWriter(TListFormat format);

    // The line of column names (empty for JSON).
    std::string Heading() const;
    // One message's row, its line end included, appended to out.
    void AppendRow(std::string& out, size_t number, const TEmailView& email) const;

    // Columns after the list's own (the carve command's): a name and a value each, the value a
    // number, "true" or "false", so that JSON takes it as it is.
    using TExtraColumns = std::vector<std::pair<std::string_view, std::string>>;
    std::string Heading(const TExtraColumns& extra) const;
    // A text value for an extra column, as the format writes text: TSV with each tab, CR and LF
    // a space, CSV as CsvField, JSON as a string literal.
    std::string TextValue(std::string_view text) const;
    void AppendRow(std::string& out, size_t number, const TEmailView& email, const TExtraColumns& extra) const;

private:
    TListFormat FFormat;
};

// A field as RFC 4180 writes it: in double quotes, inner quotes doubled, when it holds a comma,
// a double quote, CR or LF; as it is otherwise.
std::string CsvField(std::string_view text);
// A JSON string literal of UTF-8 text: quotes, backslashes and control characters escaped.
std::string JsonString(std::string_view text);
// Base64 (RFC 4648, with padding) of bytes.
std::string Base64(std::string_view bytes);

} // namespace quillmend
