// A peer of `quillmend list`: GMime's own mbox parser (g_mime_parser in mbox format) over a mail
// file, printing for each message the four header values the list shows, decoded as GMime
// decodes them (Date as written; From and To as address lists; Subject). Run as a process beside
// `quillmend list --format tsv` by bench/table.sh.
//
//   bench_gmimembox MAILFILE
#include "mime/gmimeglue.h"

#include <gmime/gmime.h>

#include <cstdio>
#include <fcntl.h>
#include <memory>
#include <string>

using namespace quillmend;

namespace {

using TObject = std::unique_ptr<void, TGObjectUnref>;
using TText = std::unique_ptr<char, TGFree>;

std::string Addresses(InternetAddressList* list)
{
    if (list == nullptr)
        return {};
    const TText text(internet_address_list_to_string(list, nullptr, FALSE));
    return text ? text.get() : "";
}

std::string Value(const char* text)
{
    return text != nullptr ? text : "";
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: bench_gmimembox MAILFILE\n");
        return 2;
    }
    const int fd = ::open(argv[1], O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        std::perror(argv[1]);
        return 1;
    }
    GMimeParserOptions* options = TGMime::Get().ParserOptions();
    const TObject stream(g_mime_stream_fs_new(fd)); // closes fd
    const TObject parser(g_mime_parser_new_with_stream(static_cast<GMimeStream*>(stream.get())));
    auto* mbox = static_cast<GMimeParser*>(parser.get());
    g_mime_parser_set_format(mbox, GMIME_FORMAT_MBOX);
    std::string out;
    size_t number = 0;
    while (!g_mime_parser_eos(mbox)) {
        const TObject object(g_mime_parser_construct_message(mbox, options));
        if (!object)
            break;
        auto* message = static_cast<GMimeMessage*>(object.get());
        out += std::to_string(number++);
        out += '\t';
        out += Value(g_mime_object_get_header(GMIME_OBJECT(message), "Date"));
        out += '\t';
        out += Addresses(g_mime_message_get_from(message));
        out += '\t';
        out += Addresses(g_mime_message_get_to(message));
        out += '\t';
        out += Value(g_mime_message_get_subject(message));
        out += '\n';
        if (out.size() >= (size_t { 1 } << 18)) {
            std::fwrite(out.data(), 1, out.size(), stdout);
            out.clear();
        }
    }
    std::fwrite(out.data(), 1, out.size(), stdout);
    std::fprintf(stderr, "%zu messages\n", number);
    return 0;
}
