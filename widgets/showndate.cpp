#include "widgets/showndate.h"

#include "mime/headerdecode.h"

#include <QDateTime>
#include <QLocale>

#include <optional>

namespace quillmend {

QString ShownDate(std::string_view rawDate)
{
    const std::optional<int64_t> seconds = ParseDateSeconds(rawDate);
    if (!seconds)
        return {};
    const QDateTime local = QDateTime::fromSecsSinceEpoch(*seconds).toLocalTime();
    const QLocale locale;
    // The C locale's short form is American ("1/2/07 10:00 AM"); where no locale is set, the
    // order of ISO 8601 reads the same to everyone.
    if (locale.language() == QLocale::C)
        return local.toString(QStringLiteral("yyyy-MM-dd HH:mm"));
    return locale.toString(local, QLocale::ShortFormat);
}

} // namespace quillmend
