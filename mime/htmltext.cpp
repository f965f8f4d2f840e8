#include "mime/htmltext.h"

#include <libxml/HTMLparser.h>
#include <libxml/parser.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <utility>

namespace quillmend {

namespace {

// Tags that lay their content out in the line: no space stands for them.
bool IsInline(const char* Name)
{
    // The size must match the list: a larger one would leave null pointers for strcmp to read.
    static constexpr std::array<const char*, 18> kInline = { "a", "b", "i", "u", "s", "em", "strong", "span", "font",
        "small", "big", "sub", "sup", "code", "tt", "abbr", "strike", "mark" };
    return std::any_of(kInline.begin(), kInline.end(), [Name](const char* tag) { return std::strcmp(tag, Name) == 0; });
}

bool IsHidden(const char* Name)
{
    return std::strcmp(Name, "script") == 0 || std::strcmp(Name, "style") == 0 || std::strcmp(Name, "title") == 0;
}

} // namespace

struct THtmlText::TState {
    htmlParserCtxtPtr Context = nullptr;
    htmlSAXHandler Handler {};
    std::string Text;
    int Hidden = 0; // open script, style and title elements
    bool Space = true; // the text so far ends in a space (or is empty)

    void AddSpace()
    {
        // Runs collapse here: in "one</p><p> two" the end tag adds the space, the start tag and
        // the blank add none, giving "one two".
        if (!Space)
            Text += ' ';
        Space = true;
    }

    void Add(std::string_view Chars)
    {
        for (size_t i = 0; i < Chars.size(); ++i) {
            const char c = Chars[i];
            if (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f') {
                AddSpace();
            } else if (c == '\xc2' && i + 1 < Chars.size() && Chars[i + 1] == '\xa0') {
                AddSpace(); // NO-BREAK SPACE
                ++i;
            } else {
                Text += c;
                Space = false;
            }
        }
    }

    static TState* Of(void* Context) { return static_cast<TState*>(Context); }
    static void OnStart(void* Context, const xmlChar* Name, const xmlChar**)
    {
        const auto* name = reinterpret_cast<const char*>(Name);
        Of(Context)->Hidden += IsHidden(name) ? 1 : 0;
        if (!IsInline(name))
            Of(Context)->AddSpace();
    }
    static void OnEnd(void* Context, const xmlChar* Name)
    {
        const auto* name = reinterpret_cast<const char*>(Name);
        // The count must not fall below zero, since OnCharacters lets text through only at exactly
        // zero.
        if (IsHidden(name) && Of(Context)->Hidden > 0)
            --Of(Context)->Hidden;
        if (!IsInline(name))
            Of(Context)->AddSpace();
    }
    static void OnCharacters(void* Context, const xmlChar* Chars, int Length)
    {
        // "a<script>x</script>b" gives "a b": x is dropped, but the tags still part the words.
        if (Of(Context)->Hidden == 0)
            Of(Context)->Add(std::string_view(reinterpret_cast<const char*>(Chars), static_cast<size_t>(Length)));
    }
};

THtmlText::THtmlText()
    : FState(std::make_unique<TState>())
{
    FState->Handler.startElement = TState::OnStart;
    FState->Handler.endElement = TState::OnEnd;
    FState->Handler.characters = TState::OnCharacters;
    // libxml2 sets up its globals on first use, which is safe only once: the decoded search
    // parses HTML on several threads at once. A function-local static runs it exactly once.
    static const bool initialised = (xmlInitParser(), true);
    (void)initialised;
    FState->Context
        = htmlCreatePushParserCtxt(&FState->Handler, FState.get(), nullptr, 0, nullptr, XML_CHAR_ENCODING_UTF8);
    if (FState->Context)
        // The text is UTF-8 already: a <meta charset> in it must not re-read it.
        htmlCtxtUseOptions(FState->Context,
            HTML_PARSE_RECOVER | HTML_PARSE_NOERROR | HTML_PARSE_NOWARNING | HTML_PARSE_NONET | HTML_PARSE_IGNORE_ENC);
}

THtmlText::~THtmlText()
{
    if (FState->Context)
        htmlFreeParserCtxt(FState->Context);
}

std::string THtmlText::Feed(std::string_view Html)
{
    if (FState->Context && !Html.empty())
        htmlParseChunk(FState->Context, Html.data(), static_cast<int>(Html.size()), 0);
    // Space keeps its value as Text is emptied: "a " followed by " b" still joins to "a b".
    return std::exchange(FState->Text, {});
}

std::string THtmlText::Finish()
{
    if (FState->Context)
        htmlParseChunk(FState->Context, nullptr, 0, 1);
    return std::exchange(FState->Text, {});
}

} // namespace quillmend
