/*
 * Checks TCaseInsensitiveSearcher first against a table of positions worked out by hand, then
 * against NaiveFind on random strings. NaiveFind compares bytes through LocaleUpperTable, so
 * agreement means that the search gives the same first position as a plain scan under that table.
 */
#include "platform/casetable.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <string_view>

namespace quillmend {

namespace {

// The first occurrence, found the slow and obvious way.
size_t NaiveFind(std::string_view text, std::string_view needle)
{
    const TUpperTable& upper = LocaleUpperTable();
    // Adding needle.size() to pos instead of subtracting it from text.size() keeps the unsigned
    // arithmetic from wrapping: a 6-byte needle in 5 bytes gives 0 + 6 <= 5, so the loop never
    // runs.
    for (size_t pos = 0; pos + needle.size() <= text.size(); ++pos) {
        size_t j = 0;
        while (j < needle.size()
            && upper[static_cast<unsigned char>(text[pos + j])] == upper[static_cast<unsigned char>(needle[j])])
            ++j;
        if (j == needle.size())
            return pos;
    }
    return TCaseInsensitiveSearcher::npos;
}

} // namespace

TEST(CaseInsensitiveSearch, FindsTheFirstOccurrenceInAnyCase)
{
    const struct {
        const char* needle;
        std::string text;
        size_t at;
    } cases[] = {
        { "HELLO", "say hello there", 4 },
        { "hello", "say HeLLo there", 4 },
        { "lo", "hello lo", 3 },
        { "abc", "ababc", 2 },
        { "x", "", TCaseInsensitiveSearcher::npos },
        { "needle", "needl", TCaseInsensitiveSearcher::npos },
        { "a\xff", std::string("\0a\xff", 3), 1 },
        { "aaab", "aaaaaab", 3 },
    };
    for (const auto& c : cases)
        EXPECT_EQ(TCaseInsensitiveSearcher(c.needle).Find(c.text), c.at) << c.needle << " in " << c.text;
}

TEST(CaseInsensitiveSearch, AgreesWithTheObviousSearch)
{
    // Few distinct bytes, so matches and near-matches are frequent; texts long and short, so
    // both the block-wise and the byte-wise part of the search run.
    const std::string alphabet = "aAbB-\r\n\xe9\xc9z";
    std::mt19937 random(7);
    auto randomText = [&](size_t length) {
        std::string text;
        for (size_t i = 0; i < length; ++i)
            text += alphabet[random() % alphabet.size()];
        return text;
    };
    for (int round = 0; round < 20000; ++round) {
        // The needle has 1 to 6 bytes and so is never empty; the text has 0 to 89, so it can be
        // shorter than the needle.
        const std::string needle = randomText(1 + random() % 6);
        const std::string text = randomText(random() % 90);
        ASSERT_EQ(TCaseInsensitiveSearcher(needle).Find(text), NaiveFind(text, needle))
            << "needle '" << needle << "' text '" << text << "'";
    }
}

} // namespace quillmend
