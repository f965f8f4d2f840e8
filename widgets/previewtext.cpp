/*
 * Turns a message's raw body into text that a plain text box can show without stalling.
 * PreviewText caps the bytes read, decodes them, passes them through BreakLongLines and then adds
 * a closing note if something is missing.
 */
#include "widgets/previewtext.h"

#include "mailbox/emailrange.h"

#include <QCoreApplication>
#include <QLocale>

#include <algorithm>
#include <string>

namespace quillmend {

QString PreviewText(const TReadOnlyFile& File, const TEmail& Email)
{
    // The body range starts with the CR LF of the empty line after the header block, so the
    // preview starts with an empty line. Only the first kPreviewLimit bytes are read: a text
    // box holding hundreds of megabytes would freeze the window.
    const TByteRange body = EmailBody(Email);
    const int64_t wanted = std::min(body.Length, kPreviewLimit);
    const std::string shown = File.ReadRange(body.Start, wanted);
    QString text = BreakLongLines(QString::fromLocal8Bit(shown.data(), static_cast<qsizetype>(shown.size())));
    const auto lastLine = [&text](const QString& line) {
        if (!text.endsWith(u'\n'))
            text += u'\n';
        text += line;
    };
    // Tested first, so a short read is reported as such even for a body over the limit. With a
    // full read of a 20 MiB body, the other branch reports 4194304 bytes not shown.
    if (static_cast<int64_t>(shown.size()) < wanted)
        lastLine(QCoreApplication::translate("quillmend::PreviewText",
            "[... the mail file has become shorter since it was listed: only %1 of the %2 bytes of this body are "
            "still there]",
            nullptr, PluralCount(body.Length))
                     .arg(QLocale().toString(static_cast<qlonglong>(shown.size())),
                         QLocale().toString(static_cast<qlonglong>(body.Length))));
    else if (body.Length > kPreviewLimit)
        lastLine(QCoreApplication::translate("quillmend::PreviewText",
            "[... %1 more bytes not shown; the export writes the whole message]", nullptr,
            PluralCount(body.Length - kPreviewLimit))
                     .arg(QLocale().toString(static_cast<qlonglong>(body.Length - kPreviewLimit))));
    return text;
}

QString BreakLongLines(const QString& Text)
{
    const auto lineEnd = [](QChar c) { return c == u'\n' || c == u'\r'; };
    qsizetype run = 0;
    // A first pass that only counts, so text without an overlong line is returned as it is, with
    // no rebuilding.
    const bool anyTooLong = std::any_of(Text.begin(), Text.end(), [&](QChar c) {
        run = lineEnd(c) ? 0 : run + 1;
        return run > kPreviewLineLimit;
    });
    if (!anyTooLong)
        return Text;
    QString broken;
    broken.reserve(Text.size() + Text.size() / kPreviewLineLimit + 1);
    run = 0;
    for (const QChar c : Text) {
        if (lineEnd(c)) {
            run = 0;
        } else if (run >= kPreviewLineLimit && !c.isLowSurrogate()) {
            broken += u'\n';
            run = 0;
        }
        broken += c;
        // Counts c into the line it was just added to, also right after a break has reset run.
        run += lineEnd(c) ? 0 : 1;
    }
    return broken;
}

} // namespace quillmend
