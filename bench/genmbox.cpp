// Writes a realistic Thunderbird-style mail file for benchmarks: CR LF line ends, "From - "
// separator lines, X-Mozilla-Status headers, Received chains, folded headers, plain and
// multipart bodies, base64 attachments from kilobytes to megabytes (about 10 KB a message).
//
//   bench_genmbox OUTPUT SIZE_MIB [SEED]
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

namespace {

// Builds synthetic mail messages from one seeded random generator and writes them to a file until
// the requested size is reached. main asks the generator for one message at a time, passes it a
// running number and adds up the bytes written. Message assembles headers, text and, about one
// time in six, a base64 attachment in a single string. Its choices all come from the shared
// generator, so an added or removed draw changes the content that follows.
const char* kWords[] = { "invoice", "meeting", "project", "hello", "thanks", "report", "schedule", "budget", "review",
    "draft", "photos", "holiday", "update", "question", "contract", "family" };
const char* kNames[] = { "Alice Meyer", "Bob Stone", "Carol Diaz", "Dan Okafor", "Eve Larsen", "Frank Ito",
    "Grace Novak", "Hugo Silva" };
const char* kDays[] = { "Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun" };
const char* kMonths[] = { "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec" };

class TGenerator {
public:
    explicit TGenerator(uint32_t seed)
        : FRng(seed)
    {
    }

    std::string Message(int n)
    {
        std::string m;
        // Days stop at 28, so the date exists in whichever month is drawn; month is a zero-based
        // index into kMonths.
        const int day = Pick(28) + 1, month = Pick(12), year = 2005 + Pick(18);
        const std::string time = Two(Pick(24)) + ":" + Two(Pick(60)) + ":" + Two(Pick(60));
        m += "From - " + std::string(kDays[Pick(7)]) + " " + kMonths[month] + " " + Two(day) + " " + time + " "
            + std::to_string(year) + "\r\n";
        m += "X-Mozilla-Status: " + std::string(Pick(8) == 0 ? "0009" : "0001") + "\r\n";
        m += "X-Mozilla-Status2: " + std::string(Pick(8) == 0 ? "00200000" : "00000000") + "\r\n";
        m += "X-Mozilla-Keys:                                                                                 \r\n";
        const int hops = 2 + Pick(5);
        // Each of the 2 to 6 headers spans three lines; the leading tab marks the second and third
        // as continuations.
        for (int h = 0; h < hops; ++h)
            m += "Received: from mx" + std::to_string(Pick(90)) + ".example.net (mx.example.net [192.0.2."
                + std::to_string(Pick(250)) + "])\r\n\tby mail.example.org (Postfix) with ESMTPS id " + Hex(10)
                + "\r\n\tfor <user@example.org>; " + kDays[Pick(7)] + ", " + std::to_string(day) + " " + kMonths[month]
                + " " + std::to_string(year) + " " + time + " +0000\r\n";
        m += "Message-ID: <" + Hex(16) + "@example.net>\r\n";
        m += "Date: " + std::string(kDays[Pick(7)]) + ", " + std::to_string(day) + " " + kMonths[month] + " "
            + std::to_string(year) + " " + time + " +0100\r\n";
        m += "From: " + std::string(kNames[Pick(8)]) + " <sender" + std::to_string(Pick(500)) + "@example.net>\r\n";
        m += "To: " + std::string(kNames[Pick(8)]) + " <user@example.org>\r\n";
        m += "Subject: " + Sentence(2 + Pick(6)) + " #" + std::to_string(n) + "\r\n";
        m += "MIME-Version: 1.0\r\n";
        const bool attachment = Pick(6) == 0;
        // Drawn for plain messages too, where it goes unused. The body words and the base64
        // alphabet contain no hyphen, so no content line can be mistaken for a delimiter.
        const std::string boundary = "------------" + Hex(24);
        if (attachment)
            m += "Content-Type: multipart/mixed;\r\n boundary=\"" + boundary + "\"\r\n";
        else
            m += "Content-Type: text/plain; charset=UTF-8; format=flowed\r\n";
        m += "\r\n";
        if (attachment)
            m += "This is a multi-part message in MIME format.\r\n--" + boundary
                + "\r\nContent-Type: text/plain; charset=UTF-8\r\n\r\n";
        const int lines = 5 + Pick(60);
        // Lines start with a lowercase word from kWords, so none can look like a "From " separator
        // and no escaping is needed.
        for (int l = 0; l < lines; ++l)
            m += Sentence(4 + Pick(9)) + "\r\n";
        if (attachment) {
            m += "\r\n--" + boundary + "\r\nContent-Type: application/octet-stream; name=\"file" + std::to_string(n)
                + ".bin\"\r\nContent-Transfer-Encoding: base64\r\nContent-Disposition: attachment;\r\n filename=\"file"
                + std::to_string(n) + ".bin\"\r\n\r\n";
            m += Base64Lines(AttachmentSize());
            m += "--" + boundary + "--\r\n";
        }
        m += "\r\n";
        return m;
    }

private:
    // Maps a raw draw to 0 to n - 1; n must be positive, since it is the divisor.
    int Pick(int n) { return static_cast<int>(FRng() % static_cast<uint32_t>(n)); }
    // Two digits of a value below 100 (hours, minutes, days).
    static std::string Two(int v) { return { static_cast<char>('0' + v / 10), static_cast<char>('0' + v % 10) }; }
    std::string Hex(int n)
    {
        static const char digits[] = "0123456789abcdef";
        std::string s;
        for (int i = 0; i < n; ++i)
            s += digits[Pick(16)];
        return s;
    }
    std::string Sentence(int words)
    {
        std::string s;
        for (int w = 0; w < words; ++w) {
            if (w)
                s += ' ';
            // The 16 is the number of entries in kWords and has to change with it.
            s += kWords[Pick(16)];
        }
        return s;
    }
    // Mostly small files, some large, a few of megabytes.
    size_t AttachmentSize()
    {
        // 88% of draws give 2,000 to 31,999 bytes, 11.8% give 30,000 to 229,999 and 0.2% give
        // 1,000,000 to 2,999,999. That averages about 34 KB before base64, which at one message in
        // six dominates the mean message size.
        const int r = Pick(1000);
        if (r < 880)
            return 2000 + static_cast<size_t>(Pick(30000));
        if (r < 998)
            return 30000 + static_cast<size_t>(Pick(200000));
        return 1000000 + static_cast<size_t>(Pick(2000000));
    }
    // Draws random base64 characters directly instead of encoding bytes; the argument is the
    // decoded size to imitate.
    std::string Base64Lines(size_t bytes)
    {
        static const char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
        std::string s;
        const size_t chars = bytes * 4 / 3;
        // Room for the text, a CR LF per full line and the final one: 2,000 bytes give 2,666
        // characters, 35 full lines and 2,738 bytes reserved.
        s.reserve(chars + chars / 76 * 2 + 2);
        for (size_t i = 0; i < chars; ++i) {
            s += alphabet[FRng() & 63];
            if (i % 76 == 75)
                s += "\r\n";
        }
        // The closing CR LF puts the boundary that Message appends next on a line of its own.
        return s + "\r\n";
    }

    std::mt19937 FRng;
};

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s OUTPUT SIZE_MIB [SEED]\n", argv[0]);
        return 2;
    }
    // MiB to bytes: 100 becomes 104,857,600. Text that is not a number yields 0, and the file
    // stays empty.
    const uint64_t target = std::strtoull(argv[2], nullptr, 10) << 20;
    TGenerator gen(argc > 3 ? static_cast<uint32_t>(std::strtoul(argv[3], nullptr, 10)) : 20261215u);
    // Binary mode keeps the CR LF pairs as they are on platforms that translate line ends.
    FILE* out = std::fopen(argv[1], "wb");
    if (!out) {
        std::perror(argv[1]);
        return 1;
    }
    uint64_t written = 0;
    int n = 0;
    // The size is checked only between messages, so the last one is written whole and the file may
    // exceed the target by part of it.
    while (written < target) {
        const std::string m = gen.Message(n++);
        if (std::fwrite(m.data(), 1, m.size(), out) != m.size()) {
            std::perror(argv[1]);
            return 1;
        }
        written += m.size();
    }
    // Closing flushes buffered data, so a full disk may show up only here, before success is
    // printed.
    if (std::fclose(out) != 0) {
        std::perror(argv[1]);
        return 1;
    }
    std::printf("%s: %d messages, %llu bytes\n", argv[1], n, static_cast<unsigned long long>(written));
    return 0;
}
