// Dates as the user reads them: the moment in the user's zone, in the locale's short form.
#include "widgets/showndate.h"

#include <QLocale>
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>

namespace quillmend {

namespace {

// Sets the process's time zone and default locale for one case, and puts both back.
class TZoneAndLocale {
public:
    TZoneAndLocale(const char* zone, const QLocale& locale)
        : FZone(std::getenv("TZ") ? std::getenv("TZ") : "")
        , FHadZone(std::getenv("TZ") != nullptr)
    {
        FLocale = QLocale();
        setenv("TZ", zone, 1);
        tzset();
        QLocale::setDefault(locale);
    }
    ~TZoneAndLocale()
    {
        if (FHadZone)
            setenv("TZ", FZone.c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
        QLocale::setDefault(FLocale);
    }

private:
    std::string FZone;
    bool FHadZone;
    QLocale FLocale;
};

} // namespace

TEST(ShownDate, TheMomentInTheUsersZoneInTheLocalesShortForm)
{
    const QLocale german(QLocale::German, QLocale::Germany);
    struct TCase {
        const char* Raw;
        const char* Zone; // POSIX form: needs no zone database
        QLocale Locale;
        const char* Shown;
    } cases[] = {
        { "Mon, 1 Jan 2007 10:00:00 +0000", "UTC0", QLocale::c(), "2007-01-01 10:00" },
        // The sender's zone is applied, then the user's: across midnight and the year.
        { "Sun, 31 Dec 2006 23:30:00 -0800", "UTC0", QLocale::c(), "2007-01-01 07:30" },
        { "Wed, 15 Mar 2023 23:30:00 +0100", "JST-9", QLocale::c(), "2023-03-16 07:30" },
        { "Wed, 15 Mar 2023 23:30:00 +0100", "UTC0", german, "15.03.23 22:30" },
        // Obsolete zone names and a missing weekday are read as dates too.
        { "15 Mar 2023 23:30:00 EST", "UTC0", QLocale::c(), "2023-03-16 04:30" },
        // Not a date: the caller shows the header's text.
        { "not a date", "UTC0", QLocale::c(), "" },
        { "", "UTC0", QLocale::c(), "" },
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Raw);
        const TZoneAndLocale setting(c.Zone, c.Locale);
        EXPECT_EQ(ShownDate(c.Raw).toStdString(), c.Shown);
    }
}

} // namespace quillmend
