#include "mainwindow/searchtexts.h"

#include <QDateTime>
#include <QRegularExpression>
#include <QStringList>
#include <algorithm>

namespace quillmend {

std::string FoldedSearchText(const QString& Text)
{
    return Text.normalized(QString::NormalizationForm_C).toCaseFolded().toStdString();
}

TSearchQuery TSearchQuery::Make(const QString& Typed, std::optional<QDate> FromDay, std::optional<QDate> ToDay)
{
    TSearchQuery query;
    for (const QString& word : Typed.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
        query.Words.push_back(FoldedSearchText(word));
    if (FromDay && FromDay->isValid())
        query.From = FromDay->startOfDay().toSecsSinceEpoch();
    if (ToDay && ToDay->isValid())
        query.Before = ToDay->addDays(1).startOfDay().toSecsSinceEpoch();
    return query;
}

bool TSearchQuery::Narrows(const TSearchQuery& Wider) const
{
    if (From != Wider.From || Before != Wider.Before || Words.size() < Wider.Words.size())
        return false;
    // Every word of Wider stands in the word of this query at its place, so a text holding this
    // query's words holds Wider's too.
    for (size_t i = 0; i < Wider.Words.size(); ++i)
        if (Words[i].find(Wider.Words[i]) == std::string::npos)
            return false;
    return true;
}

void TSearchTexts::Clear()
{
    FEntries.clear();
    FEntries.shrink_to_fit();
    FText.clear();
    FText.shrink_to_fit();
}

void TSearchTexts::Add(size_t Num, const QString& Shown, std::optional<int64_t> DateSeconds)
{
    if (Num >= FEntries.size())
        FEntries.resize(Num + 1);
    TEntry& entry = FEntries[Num];
    entry.Start = FText.size();
    FText += FoldedSearchText(Shown);
    entry.Length = static_cast<uint32_t>(FText.size() - entry.Start);
    entry.DateSeconds = DateSeconds.value_or(kNoDate);
}

bool TSearchTexts::Matches(size_t Num, const TSearchQuery& Query) const
{
    if (!Has(Num))
        return false;
    const TEntry& entry = FEntries[Num];
    // A message whose Date cannot be read lies in no range of days.
    if (Query.From && (entry.DateSeconds == kNoDate || entry.DateSeconds < *Query.From))
        return false;
    if (Query.Before && (entry.DateSeconds == kNoDate || entry.DateSeconds >= *Query.Before))
        return false;
    const std::string_view text(FText.data() + entry.Start, entry.Length);
    return std::all_of(Query.Words.begin(), Query.Words.end(),
        [text](const std::string& word) { return text.find(word) != std::string_view::npos; });
}

} // namespace quillmend
