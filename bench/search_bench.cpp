// The instant search as the user types: a mail file of COUNT (100,000) generated messages listed
// in the (offscreen) main window, then queries typed key by key into the search field, each key
// timed until the list has repainted, beside the time the load took. A query is typed (its first
// key searches every row, each further key only the rows still shown), taken back key by key
// (each key searches every row again), and the field emptied at once; then a date range is set.
// Also: the time the folded texts took to make in idle slices after the load, their memory per
// message, and the first key typed right after a load, before the idle slices have made them.
//
//   bench_search [COUNT]

#include "bench/benchutil.h"
#include "bench/benchwindow.h"
#include "mainwindow/foundemailsmodel.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/searchedrows.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTableView>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <random>
#include <string>
#include <unistd.h>
#include <vector>

using namespace quillmend;

namespace {

// COUNT short messages: senders in plain ASCII, in UTF-8 and ISO-8859-1 encoded words; subjects
// of words, "zebra" in about one in ten; dates over fifteen years, one in fifty unreadable.
std::string MakeMailFile(int Count)
{
    const std::string path = "/tmp/quillmend-bench-search-" + std::to_string(getpid()) + ".mbox";
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    static const char* const kNames[]
        = { "Alice Smith", "=?UTF-8?B?0JjQstCw0L0g0J/QtdGC0YDQvtCy?=", "=?ISO-8859-1?Q?J=F6rg_M=FCller?=", "Bob Jones",
              "=?UTF-8?Q?Ana_Mar=C3=ADa?=", "Carol White" };
    static const char* const kWords[] = { "invoice", "meeting", "tomorrow", "report", "holiday", "photos", "budget",
        "contract", "draft", "review", "lunch", "question", "update", "plans" };
    static const char* const kMonths[]
        = { "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec" };
    std::mt19937 random(7);
    for (int n = 0; n < Count; ++n) {
        std::string subject;
        for (int w = 0; w < 3 + static_cast<int>(random() % 5); ++w)
            subject += std::string(w ? " " : "") + kWords[random() % std::size(kWords)];
        if (random() % 10 == 0)
            subject += " zebra";
        const std::string date = random() % 50 == 0 ? "sometime last week"
                                                    : "Mon, " + std::to_string(1 + random() % 28) + " "
                + kMonths[random() % 12] + " " + std::to_string(2010 + random() % 15) + " 10:00:00 +0000";
        out << "From - Mon Jan 01 00:00:00 2007\r\n"
            << "Date: " << date << "\r\n"
            << "From: " << kNames[n % std::size(kNames)] << " <sender" << n % 997 << "@example.org>\r\n"
            << "To: user" << n % 13 << "@example.net\r\n"
            << "Subject: " << subject << " " << n << "\r\n"
            << "X-Mozilla-Status: " << (n % 9 == 0 ? "0009" : "0001") << "\r\n"
            << "\r\n"
            << "Body of message " << n << "\r\n\r\n";
    }
    return path;
}

struct TKeyTimes {
    std::vector<double> Seconds;
    void Add(double S) { Seconds.push_back(S); }
    double Max() const { return Seconds.empty() ? 0 : *std::max_element(Seconds.begin(), Seconds.end()); }
    double Median() const
    {
        if (Seconds.empty())
            return 0;
        std::vector<double> sorted = Seconds;
        std::sort(sorted.begin(), sorted.end());
        return sorted[sorted.size() / 2];
    }
};

// A change of the search, then the repaint of the list it causes.
template <class F> double KeySeconds(F&& Change)
{
    return WallSeconds([&] {
        Change();
        QCoreApplication::processEvents();
    });
}

struct TQueryTimes {
    QString Query;
    double First = 0;
    TKeyTimes Narrowing, Widening;
    double Cleared = 0;
    int Shown = 0; // rows shown for the whole query
};

TQueryTimes TypeQuery(QLineEdit& Field, const TSearchedRows& Rows, const QString& Query)
{
    TQueryTimes times;
    times.Query = Query;
    for (qsizetype key = 1; key <= Query.size(); ++key) {
        const double seconds = KeySeconds([&] { Field.setText(Query.left(key)); });
        if (key == 1)
            times.First = seconds;
        else
            times.Narrowing.Add(seconds);
    }
    times.Shown = Rows.rowCount();
    for (qsizetype key = Query.size() - 1; key >= 1; --key)
        times.Widening.Add(KeySeconds([&] { Field.setText(Query.left(key)); }));
    // Typed again and emptied at once, as Escape or the clear button does.
    Field.setText(Query);
    QCoreApplication::processEvents();
    times.Cleared = KeySeconds([&] { Field.clear(); });
    return times;
}

int Measure(TApplication& App, int Count)
{
    const std::string path = MakeMailFile(Count);
    TBenchDialogs dialogs;
    App.SetDialogs(&dialogs);
    TMainWindow form(dialogs);
    ShowWindow(form);
    auto* list = form.findChild<QTableView*>(QStringLiteral("lvFoundEmails"));
    auto* rows = qobject_cast<TSearchedRows*>(list->model());
    auto* field = form.findChild<QLineEdit*>(QStringLiteral("txtSearch"));

    const double load = WallSeconds([&] { form.LoadMailFile(path); });
    const int listed = form.FoundEmails()->rowCount();
    // The texts the slices made while the load pumped events are counted with the load; the rest
    // are made now, as the idle window would.
    QElapsedTimer idle;
    idle.start();
    while (!rows->TextsReady())
        QCoreApplication::processEvents();
    const double idleSeconds = static_cast<double>(idle.nsecsElapsed()) / 1e9;
    const double textBytes = static_cast<double>(rows->TextBytes());

    std::vector<TQueryTimes> queries;
    for (const QString& query :
        { QStringLiteral("zebra"), QStringLiteral("ИВАН"), QStringLiteral("sender42@"), QStringLiteral("plans user7") })
        queries.push_back(TypeQuery(*field, *rows, query));

    // A date range: both ends set, then the search words with it, then the range open again.
    auto* fromOn = form.findChild<QCheckBox*>(QStringLiteral("chkDateFrom"));
    auto* from = form.findChild<QDateEdit*>(QStringLiteral("dtFrom"));
    auto* toOn = form.findChild<QCheckBox*>(QStringLiteral("chkDateTo"));
    auto* to = form.findChild<QDateEdit*>(QStringLiteral("dtTo"));
    from->setDate(QDate(2015, 1, 1));
    to->setDate(QDate(2016, 12, 31));
    const double rangeFrom = KeySeconds([&] { fromOn->setChecked(true); });
    const double rangeTo = KeySeconds([&] { toOn->setChecked(true); });
    const int inRange = rows->rowCount();
    const double rangeWord = KeySeconds([&] { field->setText(QStringLiteral("z")); });
    const double rangeOpen = KeySeconds([&] {
        fromOn->setChecked(false);
        toOn->setChecked(false);
    });
    field->clear();
    QCoreApplication::processEvents();

    // The first key right after a load, before the idle slices made the texts.
    TMainWindow fresh(dialogs);
    ShowWindow(fresh);
    auto* freshField = fresh.findChild<QLineEdit*>(QStringLiteral("txtSearch"));
    fresh.LoadMailFile(path);
    auto* freshRows
        = qobject_cast<TSearchedRows*>(fresh.findChild<QTableView*>(QStringLiteral("lvFoundEmails"))->model());
    const double early = WallSeconds([&] { freshField->setText(QStringLiteral("z")); });
    const size_t earlyUnsearched = freshRows->Unsearched();
    // Then the idle slices make the other texts and search again, each a short stall of the window.
    double longestStall = 0;
    const double rest = WallSeconds([&] {
        while (freshRows->Unsearched() > 0 || !freshRows->TextsReady())
            longestStall = std::max(longestStall, WallSeconds([] { QCoreApplication::processEvents(); }));
    });
    App.SetDialogs(nullptr);
    std::remove(path.c_str());
    if (dialogs.Failed)
        return 1;

    std::printf("%d messages listed in the window (%d rows); the machine is shared, figures vary with its load\n",
        Count, listed);
    std::printf("%-44s %9s %9s\n", "", "ms", "x load");
    std::printf("%-44s %9.1f %9.4f\n", "LoadMailFile", load * 1e3, 1.0);
    std::printf("%-44s %9.1f %9.4f   %.0f bytes per message in all\n", "texts made in idle slices after the load",
        idleSeconds * 1e3, idleSeconds / load, textBytes / listed);
    for (const TQueryTimes& q : queries) {
        std::printf("query \"%s\" (%d rows shown)\n", qPrintable(q.Query), q.Shown);
        std::printf("  %-42s %9.1f %9.4f\n", "first key (every row)", q.First * 1e3, q.First / load);
        std::printf("  %-42s %9.1f %9.4f   median %.1f ms\n", "narrowing keys, slowest", q.Narrowing.Max() * 1e3,
            q.Narrowing.Max() / load, q.Narrowing.Median() * 1e3);
        std::printf("  %-42s %9.1f %9.4f   median %.1f ms\n", "widening keys (Backspace), slowest",
            q.Widening.Max() * 1e3, q.Widening.Max() / load, q.Widening.Median() * 1e3);
        std::printf("  %-42s %9.1f %9.4f\n", "cleared", q.Cleared * 1e3, q.Cleared / load);
    }
    std::printf("date range 2015-01-01 to 2016-12-31 (%d rows shown)\n", inRange);
    std::printf("  %-42s %9.1f %9.4f\n", "from set", rangeFrom * 1e3, rangeFrom / load);
    std::printf("  %-42s %9.1f %9.4f\n", "to set", rangeTo * 1e3, rangeTo / load);
    std::printf("  %-42s %9.1f %9.4f\n", "a key typed within the range", rangeWord * 1e3, rangeWord / load);
    std::printf("  %-42s %9.1f %9.4f\n", "both ends open again", rangeOpen * 1e3, rangeOpen / load);
    std::printf("first key at once after a load, before the idle slices made the texts\n");
    std::printf(
        "  %-42s %9.1f %9.4f   %zu rows left for the slices\n", "the key", early * 1e3, early / load, earlyUnsearched);
    std::printf("  %-42s %9.1f %9.4f\n", "until every row was searched", rest * 1e3, rest / load);
    std::printf(
        "  %-42s %9.1f %9.4f\n", "longest stall of the window meanwhile", longestStall * 1e3, longestStall / load);
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    TBenchApplication app(argc, argv);
    const QStringList args = TApplication::arguments();
    const int count = args.size() >= 2 ? args[1].toInt() : 100000;
    return Measure(app, count > 0 ? count : 100000);
}
