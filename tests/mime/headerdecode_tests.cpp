#include "mime/headerdecode.h"

#include <gmime/gmime.h>
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace quillmend {

using quillmend::DecodeHeaderText;
using quillmend::ParseDateSeconds;

namespace {

struct TTextCase {
    std::string_view Raw;
    std::string_view Shown;
};

void ExpectShown(const std::vector<TTextCase>& cases)
{
    for (const auto& c : cases)
        EXPECT_EQ(DecodeHeaderText(c.Raw), c.Shown) << "raw value: " << c.Raw;
}

// Valid UTF-8 with no control character (tab included) in it.
bool IsDisplayable(const std::string& text)
{
    for (size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        size_t length = c < 0x80    ? 1
            : c >= 0xc2 && c < 0xe0 ? 2
            : c >= 0xe0 && c < 0xf0 ? 3
            : c >= 0xf0 && c < 0xf5 ? 4
                                    : 0;
        if (length == 0 || i + length > text.size() || c < 0x20 || c == 0x7f)
            return false;
        for (size_t k = 1; k < length; ++k)
            if ((static_cast<unsigned char>(text[i + k]) & 0xc0) != 0x80)
                return false;
        const auto second = length > 1 ? static_cast<unsigned char>(text[i + 1]) : 0;
        if (c == 0xc2 && second < 0xa0)
            return false; // C1 control
        if ((c == 0xe0 && second < 0xa0) || (c == 0xf0 && second < 0x90) || (c == 0xed && second > 0x9f)
            || (c == 0xf4 && second > 0x8f))
            return false; // overlong, surrogate, beyond U+10FFFF
        i += length;
    }
    return true;
}

} // namespace

TEST(DecodeHeaderText, EncodedWordsInEveryCharset)
{
    ExpectShown({
        { " =?UTF-8?B?w7xiZXI=?= x", "über x" },
        { " =?UTF-8?Q?Gr=C3=BC=C3=9Fe_aus_K=C3=B6ln?=", "Grüße aus Köln" },
        { " =?utf-8?q?caf=C3=A9?=", "café" },
        { " =?ISO-8859-1?Q?Caf=E9?=", "Café" },
        { " =?ISO-8859-2?Q?=A3=F3d=BC?=", "Łódź" },
        { " =?KOI8-R?B?8NLJ18XU?=", "Привет" },
        { " =?Shift_JIS?B?k/qWe4zq?=", "日本語" },
        { " =?GB2312?B?1tDOxA==?=", "中文" },
        { " =?windows-1252?Q?=93hi=94_=80?=", "“hi” €" },
        { " Re: =?UTF-8?Q?K=C3=B6ln?= meeting", "Re: Köln meeting" },
    });
}

// Raw value -> shown text. The shown texts come from Python's email.header.decode_header on this
// machine (the decoded pieces joined as they stand), except where noted: there they are worked
// out by hand from RFC 2047/2231 and the WHATWG Windows-1252 table.
TEST(DecodeHeaderText, EncodedWordsAsAnIndependentReadingShowsThem)
{
    ExpectShown({
        // GMime 3.2.13 stops at the first word's padding when it joins base64 words.
        { " =?utf-8?b?Wm9sdMOhbg==?= =?utf-8?b?RsO8emVzaQ==?=", "ZoltánFüzesi" },
        { " =?utf-8?B?Tmd1eQ==?= =?utf-8?B?4buFbiBUaMOhaSBOZ+G7jWM=?= Duy", "Nguyễn Thái Ngọc Duy" },
        { " =?UTF-8?B?IkhhdGF5YW1hLCBEYWlzdWtlL+eVkeWxsQ==?= =?UTF-8?B?IOWkp+i8lCI=?=",
            "\"Hatayama, Daisuke/畑山 大輔\"" },
        { " =?utf-8?B?YQ==?= =?utf-8?B?Yg==?=", "ab" },
        // By hand: w6k is C3 A9 without its padding.
        { " =?UTF-8?B?w6k?=", "é" },
        // By hand: ISO-8859-1 read as Windows-1252, 93 and 94 are the curly quotes.
        { " =?iso-8859-1?Q?=93quoted=94?=", "“quoted”" },
        { " =?us-ascii?Q?=80_5?=", "€ 5" },
        // By hand: not base64, so the word stays as written.
        { " =?utf-8?B?!!!notbase64?=", "=?utf-8?B?!!!notbase64?=" },
        { " =?UTF-8?Q?Gr=C3=BC=C3=9Fe_aus_K=C3=B6ln?=", "Grüße aus Köln" },
        { " =?UTF-8?Q?Sch=C3=B6ne?=\r\n =?UTF-8?Q?_Gr=C3=BC=C3=9Fe?=", "Schöne Grüße" },
        { " =?ISO-8859-2?Q?=A3=F3d=BC?= =?KOI8-R?B?8NLJ18XU?= and =?utf-8?q?caf=C3=A9?=", "ŁódźПривет and café" },
        // ISO-2022-JP cut after two characters: the second word has no escape of its own.
        { " =?ISO-2022-JP?B?GyRCRnxLXA==?=\r\n =?ISO-2022-JP?B?OGwkTiVGJS0lOSVIGyhC?=", "日本語のテキスト" },
        { " \"=?ISO-8859-1?Q?J=F6rg_M=FCller?=\" <j@example.org>", "\"Jörg Müller\" <j@example.org>" },
        { " Re: =?UTF-8?Q?K=C3=B6ln?= meeting", "Re: Köln meeting" },
        // By hand: an RFC 2231 language tag after the charset.
        { " =?UTF-8*de?Q?Gr=C3=BC=C3=9Fe?=", "Grüße" },
        { " =?UTF-8?Q?Gr=C3=BC?= =?UTF-8?Q?=C3=9Fe?=", "Grüße" },
        { " =?ISO-8859-1?Q?a?=\r\n\t=?ISO-8859-1?Q?b?=", "ab" },
        { " =?utf-8?q?caf=C3=A9?= =?iso-8859-2?q?=B1?=", "caféą" },
        { " =?UTF-8?Q?caf=C3?= =?UTF-8?Q?=A9?=", "café" },
    });
}

TEST(DecodeHeaderText, AShownValueIsCutAfterItsFirstBytes)
{
    const std::string subject = " " + std::string(size_t { 8 } << 20, '\xe9');
    const std::string shown = DecodeHeaderText(subject);
    EXPECT_EQ(shown.substr(0, 4), "éé");
    EXPECT_EQ(shown.substr(shown.size() - 3), "…");
    EXPECT_LT(shown.size(), 3 * kShownHeaderBytes);
    EXPECT_EQ(DecodeWholeHeaderText(" caf\xe9").size(), std::string("café").size());
}

TEST(DecodeHeaderText, AddressesShowNameAndAddress)
{
    ExpectShown({
        { " =?UTF-8?Q?M=C3=BCller=2C_Hans?= <hans@example.org>", "Müller, Hans <hans@example.org>" },
        { " =?UTF-8?B?5bGx55Sw?= <yamada@example.jp>", "山田 <yamada@example.jp>" },
        { " \"=?ISO-8859-1?Q?J=F6rg?=\" <j@example.org>", "\"Jörg\" <j@example.org>" },
        { " Hans M\xfcller <h@example.org>, \"Doe, J\" <j@example.org>",
            "Hans Müller <h@example.org>, \"Doe, J\" <j@example.org>" },
        { " undisclosed-recipients:;", "undisclosed-recipients:;" },
    });
}

TEST(DecodeHeaderText, RawBytesAreUtf8OrElseWindows1252)
{
    ExpectShown({
        { " Grüße, Ελλάδα", "Grüße, Ελλάδα" },
        { " M\xfcller", "Müller" },
        { " \x93quoted\x94 \x80 5", "“quoted” € 5" },
        // Each word is read on its own: valid UTF-8 stays, the Latin-1 word beside it is converted.
        { " \xc3\xbc and \xfc", "ü and ü" },
    });
}

TEST(DecodeHeaderText, MalformedEncodedWordsStayText)
{
    ExpectShown({
        { " =?UTF-8?Q?broken", "=?UTF-8?Q?broken" },
        { " =?UTF-8?X?abc?=", "=?UTF-8?X?abc?=" },
        { " =??Q?abc?=", "=??Q?abc?=" },
        { " a =? b ?= c", "a =? b ?= c" },
        // An unknown charset is read like raw bytes.
        { " =?X-NO-SUCH-CHARSET?Q?abc?=", "abc" },
        { " =?X-NO-SUCH-CHARSET?Q?caf=E9?=", "café" },
    });
}

TEST(DecodeHeaderText, WhiteSpaceAndControlCharacters)
{
    using namespace std::string_view_literals;
    ExpectShown({
        { "", "" },
        { " ", "" },
        { " \t \r\n ", "" },
        { " Plain subject #12", "Plain subject #12" },
        { "  ab  cd  ", "ab  cd" },
        { " folded\r\n\tsubject", "folded subject" },
        { " folded\r\n subject", "folded subject" },
        { " bare\nline\rends", "bare line ends" },
        { " a\r\n\r\n\tb", "a   b" }, // only the last line end is a fold
        { " a\tb", "a b" },
        { " a\x01"
          "b\x7f"
          "c",
            "a b c" },
        { " a\0b"sv, "a b" },
        { " =?UTF-8?Q?a=01b=C2=85c=09d?=", "a b c d" },
        { " \x90 a \x9d"sv, "a" }, // C1 controls (undefined in Windows-1252) at both ends
        { "\x90\x02"sv, "" },
    });
}

TEST(DecodeHeaderText, AlwaysValidUtf8WithoutControls)
{
    using namespace std::string_view_literals;
    for (std::string_view raw : {
             " a\x81\x8d\x8f\x90\x9d b"sv, // bytes Windows-1252 leaves undefined
             " =?UTF-8?B?/w==?="sv, // an encoded word that is not UTF-8
             " =?UTF-8?Q?=FF=FE?= \xff"sv,
             " =?UTF-8?Q?caf=E9?="sv, // a word whose charset is declared wrongly
             " \xc3"sv, // a sequence cut short
             " \xe2\x82"sv,
             " \xed\xa0\x80 surrogate"sv,
             " =?UTF-8?B?###?="sv,
             " \x1b[31mred\x1b[0m"sv,
             "\0\0\0"sv,
         }) {
        const std::string shown = DecodeHeaderText(raw);
        EXPECT_TRUE(IsDisplayable(shown)) << "raw value: " << raw << " shown: " << shown;
    }
}

TEST(DecodeHeaderText, DecodesOnSeveralThreadsAtOnce)
{
    // Each test runs in a fresh process under ctest, so GMime starts up here on four threads.
    std::vector<std::string> shown(4);
    std::vector<std::thread> threads;
    for (size_t t = 0; t < shown.size(); ++t)
        threads.emplace_back([&shown, t] {
            for (int i = 0; i < 200; ++i)
                shown[t] = DecodeHeaderText(" =?KOI8-R?B?8NLJ18XU?= M\xfcller");
        });
    for (auto& thread : threads)
        thread.join();
    for (const auto& text : shown)
        EXPECT_EQ(text, "Привет Müller");
}

TEST(ParseDateSeconds, TheSameMomentInEveryTimeZone)
{
    // 2023-09-01 09:00:00 UTC
    for (std::string_view raw : {
             " Fri, 01 Sep 2023 10:00:00 +0100",
             " Fri, 01 Sep 2023 04:00:00 -0500",
             " Fri, 01 Sep 2023 14:30:00 +0530 (IST)",
             " Fri, 01 Sep 2023 09:00:00 +0000",
             " Fri, 01 Sep 2023 09:00:00 GMT",
             " Fri, 01 Sep 2023 09:00:00 UT",
             " Fri, 01 Sep 2023 04:00:00 EST",
             " Fri, 01 Sep 2023 05:00:00 EDT",
             " Fri, 01 Sep 2023 02:00:00 PDT",
             " 1 Sep 2023 10:00:00 +0100",
             " Fri, 01 Sep 23 10:00:00 +0100",
             " Fri, 01 Sep 2023\r\n 10:00:00 +0100",
             "Fri, 01 Sep 2023 10:00:00 +0100",
         })
        EXPECT_EQ(ParseDateSeconds(raw), 1693558800) << "raw value: " << raw;
}

TEST(ParseDateSeconds, OtherMoments)
{
    EXPECT_EQ(ParseDateSeconds(" Fri, 01 Sep 2023"), 1693526400); // midnight UTC
    EXPECT_EQ(ParseDateSeconds(" Tue, 01 Jan 2019 00:00:00 +0000"), 1546300800);
    EXPECT_EQ(ParseDateSeconds(" Thu, 01 Jan 1970 00:00:00 +0000"), 0); // a date, not a failure
}

TEST(ParseDateSeconds, OrdersByMomentNotByText)
{
    // As text, "Sun, 01 Jan 2023" sorts before "Sun, 01 Sep 2019".
    EXPECT_LT(
        ParseDateSeconds(" Sun, 01 Sep 2019 12:00:00 +0000"), ParseDateSeconds(" Sun, 01 Jan 2023 12:00:00 +0000"));
    EXPECT_LT(
        ParseDateSeconds(" Tue, 01 Jan 2019 00:00:00 +0000"), ParseDateSeconds(" Fri, 01 Sep 2023 00:00:00 +0000"));
    // Later on the clock, earlier in time.
    EXPECT_LT(
        ParseDateSeconds(" Fri, 01 Sep 2023 18:00:00 +1000"), ParseDateSeconds(" Fri, 01 Sep 2023 09:00:00 +0000"));
}

TEST(ParseDateSeconds, UnreadableDatesGiveNothing)
{
    using namespace std::string_view_literals;
    for (std::string_view raw : {
             ""sv,
             " "sv,
             " garbage"sv,
             " hello world foo bar"sv,
             " Fri"sv,
             " 2023"sv,
             " Fri, 31 Feb 2023 10:00:00 +0000"sv,
             " Fri, 01 Sep 2023 25:00:00 +0000"sv,
             " Fri, 01 Sep 99999 10:00:00 +0000"sv,
             " =?UTF-8?Q?x?="sv,
             " \xff\xfe\0"sv,
         })
        EXPECT_EQ(ParseDateSeconds(raw), std::nullopt) << "raw value: " << raw;
}

namespace {

// GMime's own reading of a date line, the reference for the dates read without it.
std::optional<int64_t> GMimeReading(const std::string& line)
{
    g_mime_init();
    GDateTime* date = g_mime_utils_header_decode_date(line.c_str());
    if (!date)
        return std::nullopt;
    const int64_t seconds = g_date_time_to_unix(date);
    g_date_time_unref(date);
    return seconds;
}

} // namespace

// The usual form is read without GMime; whatever is read so must be GMime's moment, and whatever
// is not goes to GMime. Every month's first and last days (and the day after), leap days,
// zones from -2359 to +2359, weekdays right and wrong, seconds or none, a comment or none, the
// years around 1970 and 9999; then the same lines bent out of the form.
TEST(ParseDateSeconds, TheUsualFormGivesGMimesMoment)
{
    static const char* kMonths[]
        = { "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec" };
    std::vector<std::string> lines;
    for (const int year : { 1969, 1970, 1971, 2000, 2023, 2024, 2038, 2100, 2400, 9999 })
        for (int month = 0; month < 12; ++month)
            for (const int day : { 0, 1, 9, 28, 29, 30, 31, 32 })
                lines.push_back("Wed, " + std::to_string(day) + " " + kMonths[month] + " " + std::to_string(year)
                    + " 23:59:59 +0000");
    for (const char* zone : { "+0000", "-0000", "+0100", "-0500", "+0530", "+1400", "-1200", "+2359", "-2359", "+2400",
             "-2400", "+0060", "+0199", "+9999" })
        for (const char* time : { "00:00:00", "12:34", "23:59:59", "24:00:00", "23:60:00", "23:59:60" })
            lines.push_back(std::string("1 Jan 1970 ") + time + " " + zone);
    for (const char* form : { "Mon, 15 Jan 2024 10:00:00 +0100", "Tue, 15 Jan 2024 10:00:00 +0100 (CET)",
             "15 Jan 2024 10:00:00 +0100", "Mon,15 Jan 2024 10:00:00 +0100", "Mon,  15\tJan  2024\t10:00 -0800",
             "  Mon, 15 Jan 2024 10:00:00 +0100  (Pacific (Standard) Time)", "Mon, 15 Jan 2024 10:00:00 +0100 (CET",
             "Mon, 15 Jan 2024 10:00:00 +0100 () ", "Mon, 15 Jan 2024 10:00:00 +0100 (CET) x",
             "Mon, 15 Jan 2024 10:00:00 +01:00", "Mon, 15 Jan 2024 10:00:00 +100", "Mon, 15 Jan 2024 10:00:00 CET",
             "Mon, 15 Jan 2024 10:00:00", "Mon, 15 Jan 2024 10:00:00 Z", "Monday, 15 Jan 2024 10:00:00 +0100",
             "mon, 15 jan 2024 10:00:00 +0100", "Mon, 15 January 2024 10:00:00 +0100",
             "Mon, 015 Jan 2024 10:00:00 +0100", "Mon, 15 Jan 02024 10:00:00 +0100", "Mon, 15 Jan 24 10:00:00 +0100",
             "Mon, 15 Jan 2024 1:00:00 +0100", "Mon, 15 Jan 2024 10:0:00 +0100", "Mon, 15 Jan 2024 10:00:0 +0100",
             "Mon, 15 Jan 2024 100:00:00 +0100", "Mon, 15 Jan 2024 10:00:00 +01000", "Mon, 15 Jan 2024 10:00:00+0100",
             "Mon 15 Jan 2024 10:00:00 +0100", "Xyz, 15 Jan 2024 10:00:00 +0100",
             "Mon, 15 Jan 2024 10:00:00 +0100 +0200", "Mon, 15 Jan 2024 10:00:00 -" })
        lines.emplace_back(form);
    size_t readByGMime = 0;
    for (const std::string& line : lines) {
        const std::optional<int64_t> reference = GMimeReading(line);
        readByGMime += reference.has_value();
        EXPECT_EQ(ParseDateSeconds(line), reference) << "date line: " << line;
        EXPECT_EQ(ParseDateSeconds(" " + line + "\r\n"), reference) << "date line: " << line;
    }
    EXPECT_GT(readByGMime, lines.size() / 2); // mostly real dates, not a table of failures
}

// The ISO 8601 text of a moment is GLib's for every moment it holds (years 1 to 9999), and
// empty beyond.
TEST(IsoUtc, GivesGLibsTextForEveryMomentItHolds)
{
    const int64_t first = -62135596800; // 0001-01-01T00:00:00Z
    const int64_t last = 253402300799; // 9999-12-31T23:59:59Z
    std::vector<int64_t> moments = { first, first + 1, -1, 0, 1, 951782400, 951868799, 951868800, 4107542399,
        4107542400, 2147483647, 2147483648, last - 1, last };
    for (int64_t at = first; at < last; at += 3'999'999'937) // about 127 years apart, odd times of day
        moments.push_back(at);
    for (const int64_t seconds : moments) {
        GDateTime* date = g_date_time_new_from_unix_utc(seconds);
        ASSERT_NE(date, nullptr) << seconds;
        gchar* text = g_date_time_format(date, "%Y-%m-%dT%H:%M:%SZ");
        EXPECT_EQ(IsoUtc(seconds), text) << seconds;
        g_free(text);
        g_date_time_unref(date);
    }
    EXPECT_EQ(IsoUtc(first - 1), "");
    EXPECT_EQ(IsoUtc(last + 1), "");
}

} // namespace quillmend
