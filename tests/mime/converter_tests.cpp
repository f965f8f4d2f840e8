#include "mime/gmimeglue.h"
#include "mime/gmimeheader.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace quillmend {

namespace {

struct TCharsetCase {
    const char* Charset;
    std::string Bytes;
    std::string Utf8;
};

// Stateful, multi-byte and single-byte charsets: a converter lent in the wrong state, or to two
// threads at once, shows in the text.
const std::vector<TCharsetCase>& Cases()
{
    static const std::vector<TCharsetCase> cases = {
        { "iso-2022-jp", "\x1b$B$3$s$K$A$O\x1b(B", "こんにちは" },
        { "ISO-2022-JP", "abc", "abc" },
        { "koi8-r", "\xf0\xd2\xc9\xd7\xc5\xd4", "Привет" },
        { "iso-8859-2", "Za\xbf\xf3\xb3\xe6", "Zażółć" },
        { "shift_jis", "\x93\xfa\x96\x7b", "日本" },
        { "utf-16le", std::string("h\0i\0", 4), "hi" },
    };
    return cases;
}

std::string Converted(const char* charset, const std::string& bytes)
{
    std::string out;
    EXPECT_TRUE(GMimeConvert(out, charset, bytes)) << charset;
    return out;
}

} // namespace

TEST(ConverterCache, EachCharsetIsOpenedOnceAndLentBackInItsInitialState)
{
    // A shift sequence left open: the next text of that charset must not start in JIS X 0208.
    EXPECT_EQ(Converted("iso-2022-jp", "\x1b$B$3"), "こ");
    for (const TCharsetCase& c : Cases())
        EXPECT_EQ(Converted(c.Charset, c.Bytes), c.Utf8) << c.Charset;
    const size_t opened = TUtf8Converter::Opened();
    for (int round = 0; round < 50; ++round)
        for (const TCharsetCase& c : Cases())
            ASSERT_EQ(Converted(c.Charset, c.Bytes), c.Utf8) << c.Charset;
    EXPECT_EQ(TUtf8Converter::Opened(), opened) << "one thread converting again opens nothing new";

    std::string out;
    EXPECT_FALSE(GMimeConvert(out, "x-no-such-charset", "abc"));
    EXPECT_FALSE(GMimeConvert(out, "x-no-such-charset", "abc")) << "an unknown charset stays unknown";
    EXPECT_EQ(out, "");
}

TEST(ConverterCache, ThreadsConvertingAtOnceEachGetAConverterOfTheirOwn)
{
    constexpr int kThreads = 8;
    const size_t before = TUtf8Converter::Opened();
    std::vector<int> wrong(kThreads, 0);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&wrong, t] {
            for (int round = 0; round < 300; ++round)
                for (const TCharsetCase& c : Cases()) {
                    std::string out;
                    if (!GMimeConvert(out, c.Charset, c.Bytes) || out != c.Utf8)
                        ++wrong[t];
                }
        });
    for (std::thread& thread : threads)
        thread.join();
    for (int t = 0; t < kThreads; ++t)
        EXPECT_EQ(wrong[t], 0) << "thread " << t;
    // At most one more of a charset per thread that converted it at once ("ISO-2022-JP" and
    // "iso-2022-jp" share theirs).
    EXPECT_LE(TUtf8Converter::Opened() - before, size_t { kThreads } * Cases().size());
}

} // namespace quillmend
