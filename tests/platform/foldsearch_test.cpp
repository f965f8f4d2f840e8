#include "platform/foldsearch.h"

#include <gtest/gtest.h>
#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace quillmend {

namespace {

// The character a valid UTF-8 sequence at i stands for, case folded, or -1 when none starts
// there. Advances i past it.
UChar32 NextCharacter(std::string_view text, size_t& i)
{
    auto at = static_cast<int32_t>(i);
    UChar32 c = 0;
    U8_NEXT(reinterpret_cast<const uint8_t*>(text.data()), at, static_cast<int32_t>(text.size()), c);
    if (c >= 0)
        i = static_cast<size_t>(at);
    return c < 0 ? -1 : u_foldCase(c, U_FOLD_CASE_DEFAULT);
}

// Whether the keyword stands at start, read unit by unit: a character of the keyword against
// the character of the text there, case folded; a byte of the keyword that is no UTF-8 against
// the next byte of the text, upper-cased by the locale's table.
bool NaiveMatchAt(std::string_view text, size_t start, std::string_view keyword)
{
    const TUpperTable& upper = LocaleUpperTable();
    size_t t = start;
    for (size_t k = 0; k < keyword.size();) {
        const size_t unitStart = k;
        const UChar32 want = NextCharacter(keyword, k);
        if (t >= text.size())
            return false;
        if (want < 0) {
            k = unitStart + 1;
            if (upper[static_cast<unsigned char>(text[t++])] != upper[static_cast<unsigned char>(keyword[unitStart])])
                return false;
        } else if (NextCharacter(text, t) != want) {
            return false;
        }
    }
    return true;
}

size_t NaiveFind(std::string_view text, std::string_view keyword)
{
    for (size_t start = 0; start <= text.size(); ++start)
        if (NaiveMatchAt(text, start, keyword))
            return start;
    return TCaseFoldSearcher::npos;
}

constexpr size_t npos = TCaseFoldSearcher::npos;

} // namespace

TEST(CaseFoldSearch, FindsLettersOfAnyAlphabetInAnyCase)
{
    const struct {
        const char* What;
        const char* Keyword;
        std::string Text;
        size_t At;
    } cases[] = {
        { "German umlaut", "MÜLLER", "Herr müller", 5 },
        { "German, keyword lower", "müller", "HERR MÜLLER", 5 },
        { "Greek with tonos", "ΣΟΦΊΑ", "η σοφία", 3 },
        { "Greek final sigma", "ΛΟΓΟΣ", "ο λόγος και λογος", 21 },
        { "Greek accent is not case", "σοφια", "σοφία", npos },
        { "Cyrillic", "ПРИВЕТ", "ну, привет!", 6 },
        { "Cyrillic yo", "Ёлка", "ёЛКА", 0 },
        { "ASCII", "HeLLo", "say hello", 4 },
        { "long s folds to s", "strasse", "Straſſe", 0 },
        { "Kelvin sign folds to k", "kelvin",
            "300 \xe2\x84\xaa"
            "ELVIN",
            4 },
        { "capital sharp s", "ß", "GROẞ", 3 },
        { "simple folding keeps sharp s one letter", "STRASSE", "straße", npos },
        { "Latin-1 bytes around UTF-8", "MÜLLER", "caf\xe9 M\xdcLLER, m\xc3\xbcller", 13 },
        { "Latin-1 keyword bytes match bytes", "CAF\xe9", "un caf\xe9", 3 },
        { "Latin-1 byte is not the UTF-8 letter", "\xfc", "m\xc3\xbcller", npos },
        { "UTF-8 letter is not the Latin-1 byte", "ü", "m\xfcller", npos },
        { "keyword longer than text", "needle", "need", npos },
        { "empty text", "x", "", npos },
        { "empty keyword", "", "text", 0 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        EXPECT_EQ(TCaseFoldSearcher(c.Keyword).Find(c.Text), c.At);
        // The same far into a long text, where the search runs 16 bytes at a time.
        const std::string padding(1000, '.');
        const size_t far = c.At == npos ? npos : c.At + padding.size();
        EXPECT_EQ(TCaseFoldSearcher(c.Keyword).Find(padding + c.Text + padding), c.At == 0 && !*c.Keyword ? 0 : far);
    }
}

TEST(CaseFoldSearch, AgreesWithFoldingUnitByUnit)
{
    // Pieces whose forms differ in length (s and ſ, k and KELVIN SIGN), letters of three
    // alphabets, bytes that are not UTF-8 and stray continuation bytes, so matches and
    // near-matches are frequent; texts long and short, so both the 16-at-a-time and the
    // byte-wise part of the search run.
    const std::vector<std::string> pieces = { "a", "A", "s", "S", "ſ", "k", "K", "\xe2\x84\xaa", "σ", "ς", "Σ", "ü",
        "Ü", "\xe9", "\xc9", "\xbc", "\xc3", "-", "\r\n" };
    std::mt19937 random(11);
    auto randomText = [&](size_t count) {
        std::string text;
        for (size_t i = 0; i < count; ++i)
            text += pieces[random() % pieces.size()];
        return text;
    };
    for (int round = 0; round < 3000; ++round) {
        const std::string keyword = randomText(1 + random() % 4);
        const std::string text = randomText(random() % 2 ? random() % 12 : random() % 300);
        ASSERT_EQ(TCaseFoldSearcher(keyword).Find(text), NaiveFind(text, keyword))
            << "keyword \"" << keyword << "\" in \"" << text << "\"";
    }
}

TEST(CaseFoldSearch, AgreesWithFoldingWhereEveryPlaceIsACandidate)
{
    // Long keywords of few letters in long texts of the same letters: comparing at every
    // candidate soon costs more than the text, and the search goes on in linear time. Each
    // alphabet holds forms of other lengths (s and ſ, k and KELVIN SIGN), letters that are one
    // case folding apart, and stray bytes, whose keywords are searched byte by byte.
    const std::vector<std::vector<std::string>> alphabets = {
        { "a", "a", "a", "A", "b" },
        { "s", "S", "ſ", "k", "\xe2\x84\xaa", "σ", "ς" },
        { "\xe9", "\xc9", "\xe9", "x" },
        { "ü", "Ü", "\xfc", "a" },
    };
    std::mt19937 random(5);
    for (int round = 0; round < 200; ++round) {
        const auto& pieces = alphabets[static_cast<size_t>(round) % alphabets.size()];
        auto randomText = [&](size_t count) {
            std::string text;
            for (size_t i = 0; i < count; ++i)
                text += pieces[random() % 100 < 90 ? 0 : random() % pieces.size()];
            return text;
        };
        const std::string keyword = randomText(20 + random() % 60);
        std::string text = randomText(2000 + random() % 4000);
        if (round % 2)
            text += keyword; // found at or before the end
        ASSERT_EQ(TCaseFoldSearcher(keyword).Find(text), NaiveFind(text, keyword))
            << "keyword \"" << keyword << "\" in a text of " << text.size() << " bytes";
    }
}

TEST(CaseFoldSearch, LongestMatchCoversTheLongestForms)
{
    EXPECT_EQ(TCaseFoldSearcher("abc").MaxMatchSize(), 3u);
    EXPECT_EQ(TCaseFoldSearcher("sk").MaxMatchSize(), 5u); // ſ and KELVIN SIGN
    EXPECT_EQ(TCaseFoldSearcher("").MaxMatchSize(), 0u);
}

} // namespace quillmend
