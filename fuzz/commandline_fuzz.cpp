// The command line's parser on any argument list (NUL separates the arguments): it never throws,
// a usage error is one "quillmend: " message ending in a line end, and a command it accepts has
// what that command needs.
#include "cli/commandline.h"
#include "fuzzcheck.h"

#include <cstdint>

using namespace quillmend;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::vector<std::string> args;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    for (size_t start = 0; start <= text.size() && args.size() < 16;) {
        const size_t nul = std::min(text.find('\0', start), text.size());
        args.emplace_back(text.substr(start, nul - start));
        start = nul + 1;
    }
    if (size == 0)
        args.clear();
    using TAction = TParsedCommandLine::TAction;
    const TParsedCommandLine parsed = ParseCommandLine(args);
    switch (parsed.Action) {
    case TAction::Window:
        Require(args.empty() || !args[0].empty());
        break;
    case TAction::Print:
        Require(!parsed.Text.empty() && parsed.Text.back() == '\n');
        break;
    case TAction::BadUsage:
        Require(parsed.Text.starts_with("quillmend: ") && parsed.Text.back() == '\n');
        break;
    case TAction::Run: {
        const TCommandArgs& run = parsed.Args;
        Require(run.Command == args[0]);
        if (run.Command == "carve")
            Require(run.Operands.size() == 1);
        // The mail file commands read named mail files or a profile's, never both, never none.
        if (run.Command != "scan" && run.Command != "carve")
            Require(run.Operands.empty() == run.Profile.has_value());
        if (run.Command == "search")
            Require(run.Keyword.has_value());
        if (run.Command == "export" || run.Command == "restore")
            Require(run.To && !run.To->empty() && int(run.Deleted) + int(run.All) + int(run.Numbers.has_value()) == 1);
        Require(!run.Decoded || run.Keyword);
        Require(!run.Keyword || !run.Keyword->empty());
        break;
    }
    }
    return 0;
}
