/*
 * Pins down the edge cases of range reads from a file and of case-insensitive search and replace,
 * comparing each call's result with a literal worked out by hand.
 */
#include "platform/ansi.h"
#include "platform/fileio.h"
#include "support/tempdir.h"

#include <gtest/gtest.h>

TEST(ReadOnlyFile, RangesAreTheBytesActuallyRead)
{
    TTempDir dir;
    const TReadOnlyFile file(dir.Write("f", "0123456789"));
    EXPECT_EQ(file.Size(), 10);
    EXPECT_EQ(file.ReadRange(2, 3), "234");
    EXPECT_EQ(file.ReadRange(8, 100), "89"); // short at the end
    EXPECT_EQ(file.ReadRange(10, 5), "");
    // A negative offset or length gives an empty string, just as a read starting at the end does,
    // rather than an exception.
    EXPECT_EQ(file.ReadRange(-1, 5), "");
    EXPECT_EQ(file.ReadRange(3, -2), "");
}

TEST(CaseInsensitiveSearch, FindsTheFirstOccurrenceInAnyCase)
{
    const struct {
        const char* needle;
        // A std::string, so that a text can hold a NUL: the "a\xff" case passes length 3 and
        // expects the match at 1, past the NUL.
        std::string text;
        size_t at;
    } cases[] = {
        {"HELLO", "say hello there", 4},
        {"hello", "say HeLLo there", 4},
        {"lo", "hello lo", 3},
        {"abc", "ababc", 2},
        {"x", "", TCaseInsensitiveSearcher::npos},
        {"needle", "needl", TCaseInsensitiveSearcher::npos},
        {"a\xff", std::string("\0a\xff", 3), 1},
        {"aaab", "aaaaaab", 3},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TCaseInsensitiveSearcher(c.needle).Find(c.text), c.at) << c.needle << " in " << c.text;
}

TEST(CaseInsensitiveSearch, ReplacesEveryOccurrenceInAnyCase)
{
    EXPECT_EQ(ReplaceAllIgnoreCase("X: msg_flag_expunged, MSG_FLAG_EXPUNGED.", "MSG_FLAG_EXPUNGED", "MSG_FLAG_MARKED"),
              "X: MSG_FLAG_MARKED, MSG_FLAG_MARKED.");
    // Matches don't overlap: "aa" at 0 becomes "b" and the search goes on after it, where the
    // single "a" left is too short to match.
    EXPECT_EQ(ReplaceAllIgnoreCase("aaa", "aa", "b"), "ba");
    EXPECT_EQ(ReplaceAllIgnoreCase("none here", "zz", "y"), "none here");
}
