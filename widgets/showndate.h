#pragma once
// A Date header as the user reads dates: the moment it names, in the user's time zone, in the
// locale's short form. The header's own text stays for tooltips and the command line.

#include <QString>

#include <string_view>

namespace quillmend {

// The moment rawDate names, in local time, in the default locale's short date and time
// ("2023-03-15 23:30" where the locale has no date form of its own, the C locale); an empty
// string when the header cannot be read as a date.
QString ShownDate(std::string_view rawDate);

} // namespace quillmend
