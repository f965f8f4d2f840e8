#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace quillmend {

// The text an HTML part shows, read piece by piece with libxml2's HTML parser: tags dropped
// (a tag that starts a block or a cell stands for a space), entities decoded, the content of
// script, style and title left out, and every run of white space (no-break spaces included)
// one space, as a browser lays it out. Bounded memory whatever the part's size.
class THtmlText {
public:
    THtmlText();
    ~THtmlText();
    THtmlText(const THtmlText&) = delete;
    THtmlText& operator=(const THtmlText&) = delete;

    // Reads the next piece of the HTML (UTF-8; a character may be cut between pieces) and
    // returns the text it showed. Finish ends the HTML and returns the rest.
    std::string Feed(std::string_view Html);
    std::string Finish();

private:
    struct TState;
    std::unique_ptr<TState> FState;
};

} // namespace quillmend
