// The command line's `list` and the window's list show the same rows: the same numbers, the same
// deleted marks and the same decoded header values.
#include "cli/programrun.h"
#include "mainwindow/foundemailsmodel.h"
#include "windowfixture.h"

#include <gtest/gtest.h>

#include <sstream>

namespace quillmend {

namespace {

std::vector<std::vector<std::string>> TsvRows(const std::string& text)
{
    std::vector<std::vector<std::string>> rows;
    std::istringstream lines(text);
    std::string line;
    std::getline(lines, line); // the heading
    while (std::getline(lines, line)) {
        std::vector<std::string> fields;
        size_t start = 0;
        for (size_t tab; (tab = line.find('\t', start)) != std::string::npos; start = tab + 1)
            fields.push_back(line.substr(start, tab - start));
        fields.push_back(line.substr(start));
        rows.push_back(fields);
    }
    return rows;
}

class TCommandLineRowsTest : public TMainWindowFixture { };

} // namespace

TEST_F(TCommandLineRowsTest, ListPrintsTheRowsTheWindowShows)
{
    for (const char* fixture :
        { "encoded-folded-and-8bit-headers.mbox", "deleted-and-server-deleted.mbox", "dates-across-time-zones.mbox" }) {
        SCOPED_TRACE(fixture);
        const std::string path = FixturePath(fixture);
        Open(path);
        const TProgramRun run = RunProgram(QUILLMEND_PROGRAM, { "list", path });
        ASSERT_EQ(run.Status, 0) << run.Err;
        const std::vector<std::vector<std::string>> rows = TsvRows(run.Out);

        ASSERT_EQ(static_cast<size_t>(List()->model()->rowCount()), rows.size());
        const QStringList numbers = Captions(), statuses = Column(TFoundEmailsModel::Status),
                          dates = Column(TFoundEmailsModel::Date),
                          dateHeaders = Column(TFoundEmailsModel::Date, Qt::ToolTipRole),
                          froms = Column(TFoundEmailsModel::From), tos = Column(TFoundEmailsModel::To),
                          subjects = Column(TFoundEmailsModel::Subject);
        for (size_t i = 0; i < rows.size(); ++i) {
            const int row = static_cast<int>(i);
            ASSERT_EQ(rows[i].size(), 7u); // and date_utc
            EXPECT_EQ(rows[i][0], numbers[row].toStdString());
            EXPECT_EQ(rows[i][1], statuses[row].isEmpty() ? "normal" : "deleted") << i;
            // The window shows the moment in the tests' zone (UTC) and C locale, the header's own
            // text in the tooltip; one that cannot be read as it stands.
            EXPECT_EQ(rows[i][2], dateHeaders[row].toStdString()) << i;
            const std::string& utc = rows[i][6];
            EXPECT_EQ(utc.empty() ? rows[i][2] : utc.substr(0, 10) + " " + utc.substr(11, 5), dates[row].toStdString())
                << i;
            EXPECT_EQ(rows[i][3], froms[row].toStdString()) << i;
            EXPECT_EQ(rows[i][4], tos[row].toStdString()) << i;
            EXPECT_EQ(rows[i][5], subjects[row].toStdString()) << i;
        }
    }
}

} // namespace quillmend
