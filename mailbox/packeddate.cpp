#include "mailbox/packeddate.h"

#include <cstring>
#include <string_view>

namespace quillmend {

namespace {

constexpr std::string_view kDays[] = { "Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun" };
constexpr std::string_view kMonths[]
    = { "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec" };
// Zone names that mail programs write after the numeric offset; entry 0 is none.
constexpr std::string_view kZoneNames[] = { "", " (UTC)", " (GMT)", " (CET)", " (CEST)", " (EET)", " (EEST)", " (PST)",
    " (PDT)", " (EST)", " (EDT)", " (CST)", " (CDT)", " (MST)", " (MDT)", " (BST)" };

// The fields, low bits first, and how wide each is.
struct TField {
    int Shift;
    int Bits;
};
constexpr TField kWeekday { 0, 3 }; // 0: none, else 1 + its place in kDays
constexpr TField kDay { 3, 5 };
constexpr TField kDayPadded { 8, 1 }; // a day below 10 written with a leading 0
constexpr TField kMonth { 9, 4 }; // 1 to 12
constexpr TField kYear { 13, 14 }; // four digits
constexpr TField kHour { 27, 5 };
constexpr TField kMinute { 32, 6 };
constexpr TField kHasSecond { 38, 1 };
constexpr TField kSecond { 39, 6 };
constexpr TField kZoneWest { 45, 1 }; // the offset's sign is '-'
constexpr TField kZoneHours { 46, 7 }; // two digits
constexpr TField kZoneMinutes { 53, 6 };
constexpr TField kZoneName { 59, 4 }; // place in kZoneNames

uint64_t Get(uint64_t Packed, TField Field)
{
    return Packed >> Field.Shift & ((uint64_t { 1 } << Field.Bits) - 1);
}

void Put(uint64_t& Packed, TField Field, uint64_t Value)
{
    Packed |= (Value & ((uint64_t { 1 } << Field.Bits) - 1)) << Field.Shift;
}

// Reads Count digits at Text[At] into Value; false if they are not all digits.
bool Digits(std::string_view Text, size_t& At, size_t Count, uint64_t& Value)
{
    if (At + Count > Text.size())
        return false;
    Value = 0;
    for (size_t i = 0; i < Count; ++i) {
        const char c = Text[At + i];
        if (c < '0' || c > '9')
            return false;
        Value = Value * 10 + static_cast<uint64_t>(c - '0');
    }
    At += Count;
    return true;
}

bool Literal(std::string_view Text, size_t& At, std::string_view Expected)
{
    if (Text.substr(At, Expected.size()) != Expected)
        return false;
    At += Expected.size();
    return true;
}

// The place of Text[At, At + 3) in Names, plus one; 0 when it is none of them.
template <size_t N> uint64_t Name(std::string_view Text, size_t& At, const std::string_view (&Names)[N])
{
    for (size_t i = 0; i < N; ++i)
        if (Text.substr(At, 3) == Names[i]) {
            At += 3;
            return i + 1;
        }
    return 0;
}

char* Write(char* Out, uint64_t Value, int Width)
{
    for (int i = Width - 1; i >= 0; --i, Value /= 10)
        Out[i] = static_cast<char>('0' + Value % 10);
    return Out + Width;
}

char* Write(char* Out, std::string_view Text)
{
    std::memcpy(Out, Text.data(), Text.size());
    return Out + Text.size();
}

// The fields of Value as far as its layout goes; the ranges are checked by writing them again.
std::optional<uint64_t> Fields(std::string_view Value)
{
    uint64_t packed = 0;
    size_t at = 0;
    if (!Literal(Value, at, " "))
        return std::nullopt;
    const size_t dayAt = at;
    if (const uint64_t weekday = Name(Value, at, kDays); weekday != 0) {
        if (!Literal(Value, at, ", "))
            return std::nullopt;
        Put(packed, kWeekday, weekday);
    } else {
        at = dayAt;
    }
    uint64_t day = 0, month = 0, year = 0, hour = 0, minute = 0, second = 0, zoneHours = 0, zoneMinutes = 0;
    if (Digits(Value, at, 2, day)) {
        Put(packed, kDayPadded, Value[at - 2] == '0' ? 1 : 0);
    } else if (!Digits(Value, at, 1, day)) {
        return std::nullopt;
    }
    if (day < 1 || day > 31 || !Literal(Value, at, " "))
        return std::nullopt;
    month = Name(Value, at, kMonths);
    if (month == 0 || !Literal(Value, at, " ") || !Digits(Value, at, 4, year) || !Literal(Value, at, " ")
        || !Digits(Value, at, 2, hour) || !Literal(Value, at, ":") || !Digits(Value, at, 2, minute))
        return std::nullopt;
    if (Literal(Value, at, ":")) {
        if (!Digits(Value, at, 2, second))
            return std::nullopt;
        Put(packed, kHasSecond, 1);
    }
    if (!Literal(Value, at, " ") || at >= Value.size() || (Value[at] != '+' && Value[at] != '-'))
        return std::nullopt;
    Put(packed, kZoneWest, Value[at++] == '-' ? 1 : 0);
    if (!Digits(Value, at, 2, zoneHours) || !Digits(Value, at, 2, zoneMinutes))
        return std::nullopt;
    const std::string_view rest = Value.substr(at);
    uint64_t zoneName = 0;
    while (zoneName < std::size(kZoneNames) && kZoneNames[zoneName] != rest)
        ++zoneName;
    if (zoneName == std::size(kZoneNames) || year < 1000 || hour > 23 || minute > 59 || second > 60 || zoneMinutes > 59)
        return std::nullopt;
    Put(packed, kDay, day);
    Put(packed, kMonth, month);
    Put(packed, kYear, year);
    Put(packed, kHour, hour);
    Put(packed, kMinute, minute);
    Put(packed, kSecond, second);
    Put(packed, kZoneHours, zoneHours);
    Put(packed, kZoneMinutes, zoneMinutes);
    Put(packed, kZoneName, zoneName);
    return packed;
}

} // namespace

std::optional<uint64_t> PackDate(std::string_view Value)
{
    if (Value.size() > kPackedDateText)
        return std::nullopt;
    const std::optional<uint64_t> packed = Fields(Value);
    if (!packed)
        return std::nullopt;
    // Only a date written exactly as FormatPackedDate writes it is kept packed: whatever else
    // it holds (a day of "6" or "06", a weekday or none) comes back byte for byte.
    char text[kPackedDateText];
    if (std::string_view(text, FormatPackedDate(*packed, text)) != Value)
        return std::nullopt;
    return packed;
}

size_t FormatPackedDate(uint64_t Packed, char* Out)
{
    char* p = Out;
    *p++ = ' ';
    if (const uint64_t weekday = Get(Packed, kWeekday); weekday >= 1 && weekday <= std::size(kDays)) {
        p = Write(p, kDays[weekday - 1]);
        p = Write(p, ", ");
    }
    const uint64_t day = Get(Packed, kDay);
    p = Write(p, day, day >= 10 || Get(Packed, kDayPadded) ? 2 : 1);
    *p++ = ' ';
    const uint64_t month = Get(Packed, kMonth);
    p = Write(p, kMonths[month >= 1 && month <= 12 ? month - 1 : 0]);
    *p++ = ' ';
    p = Write(p, Get(Packed, kYear), 4);
    *p++ = ' ';
    p = Write(p, Get(Packed, kHour), 2);
    *p++ = ':';
    p = Write(p, Get(Packed, kMinute), 2);
    if (Get(Packed, kHasSecond)) {
        *p++ = ':';
        p = Write(p, Get(Packed, kSecond), 2);
    }
    *p++ = ' ';
    *p++ = Get(Packed, kZoneWest) ? '-' : '+';
    p = Write(p, Get(Packed, kZoneHours), 2);
    p = Write(p, Get(Packed, kZoneMinutes), 2);
    p = Write(p, kZoneNames[Get(Packed, kZoneName)]);
    return static_cast<size_t>(p - Out);
}

} // namespace quillmend
