/*
 * Turns a typed list of message numbers into zero-based index positions. ParseMessageNumbers
 * checks only how the list is written and returns its ranges; NumbersOf later checks them against
 * a message count and expands them. Both report a bad list by throwing ESelectionError, so no
 * partial result reaches the caller.
 */
#include "mailbox/selection.h"

#include "platform/messagecatalog.h"

#include <charconv>

namespace quillmend {

namespace {

std::string_view Trimmed(std::string_view text)
{
    const size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    // For " 12 " first is 1 and the last non-blank is 2, so the length is 2 + 1 - 1 = 2.
    return text.substr(first, text.find_last_not_of(" \t") + 1 - first);
}

size_t ParseNumber(std::string_view text, std::string_view item)
{
    text = Trimmed(text);
    size_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Comparing end with the text's end rejects "12x", which from_chars would accept as 12; a
    // number too large for size_t comes back as an error.
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        throw ESelectionError(Tr(
            QT_TRANSLATE_NOOP("quillmend-cli", "\"%1\" is not a message number or a range such as 12-20."), { item }));
    return value;
}

} // namespace

std::vector<TNumberRange> ParseMessageNumbers(std::string_view list)
{
    std::vector<TNumberRange> ranges;
    for (size_t start = 0;;) {
        const size_t comma = list.find(',', start);
        const std::string_view item = list.substr(start, comma == std::string_view::npos ? list.npos : comma - start);
        // A dash after the first digit separates a range's ends.
        const size_t dash = item.find('-', 1);
        TNumberRange range;
        range.First = ParseNumber(item.substr(0, dash), item);
        range.Last = dash == std::string_view::npos ? range.First : ParseNumber(item.substr(dash + 1), item);
        if (range.Last < range.First)
            throw ESelectionError(Tr(QT_TRANSLATE_NOOP("quillmend-cli", "The range \"%1\" runs backwards."), { item }));
        ranges.push_back(range);
        if (comma == std::string_view::npos)
            return ranges;
        // After a trailing comma start equals the list's size, which substr still accepts: the
        // item is empty and ParseNumber throws.
        start = comma + 1;
    }
}

std::vector<size_t> NumbersOf(
    const std::string& fileName, const TEmailArray& emails, const std::optional<std::vector<TNumberRange>>& numbers)
{
    return NumbersOf(fileName, emails.size(), numbers);
}

std::vector<size_t> NumbersOf(
    const std::string& fileName, size_t count, const std::optional<std::vector<TNumberRange>>& numbers)
{
    std::vector<size_t> nums;
    // No list means every message, while a list without ranges selects none.
    if (!numbers) {
        nums.resize(count);
        for (size_t i = 0; i < nums.size(); ++i)
            nums[i] = i;
        return nums;
    }
    std::vector<bool> taken(count);
    for (const TNumberRange& range : *numbers) {
        // Checking Last is enough for ranges that don't run backwards, and it keeps every index
        // into taken below count.
        if (range.Last >= count)
            throw ESelectionError(TrN(QT_TRANSLATE_N_NOOP("quillmend-cli",
                                          "There is no message %1 in \"%2\": it holds %n messages, numbered from 0."),
                "There is no message %1 in \"%2\": it holds %n message, numbered from 0.", count,
                { std::to_string(range.Last), fileName }));
        // The first mention sets a number's place: "5,3-6" gives 5, 3, 4, 6.
        for (size_t num = range.First; num <= range.Last; ++num)
            if (!taken[num]) {
                taken[num] = true;
                nums.push_back(num);
            }
    }
    return nums;
}

} // namespace quillmend
