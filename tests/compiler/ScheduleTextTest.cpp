/*
 * Checks how schedule text is taken apart, from the blanks between tokens up to electrodes that
 * must exist on a given instrument. Reading a token and checking it against a model are separate
 * steps, and line numbers are counted along the way for error messages.
 */
#include "compiler/ScheduleText.h"

#include "core/Constants.h"
#include "models/Instrument.h"

#include <gtest/gtest.h>

TEST(ScheduleText, LinesSplitAtBlanksTabsAndCarriageReturnsOnly)
{
    const struct
    {
        QString line;
        QStringList tokens;
    } cases[] = {
        {"  5\t 0.0   1.5 \r", {"5", "0.0", "1.5"}},
        {" \t \t", {}},
        {"", {}},
        {"\r", {}},
        {"ABMN Wenner  Alpha", {"ABMN", "Wenner", "Alpha"}},
        {QString("a\fb c\u00A0d"), {QString("a\fb"), QString("c\u00A0d")}},
    };
    for (auto c : cases) {
        // Taken before the call, so the message shows the line as it was, whatever the call does
        // to its argument.
        const QString shown = c.line;
        EXPECT_EQ(splitScheduleLine(c.line), c.tokens) << shown.toStdString();
    }
}

TEST(ScheduleText, ElectrodeTokensNameAHubCountedFromOne)
{
    // The hub is written from one and returned from zero. "0:7" still reads, as hub -1, so a token
    // that reads is no proof that its hub exists.
    const struct
    {
        const char* token;
        bool reads;
        int hub;
        int number;
    } cases[] = {
        {"7", true, 0, 7},      {"1:7", true, 0, 7},   {"2:7", true, 1, 7},  {"0:7", true, -1, 7},
        {"07", true, 0, 7},     {"01:07", true, 0, 7}, {"1:", false, 0, 0},  {":5", false, 0, 0},
        {"1:2:3", false, 0, 0}, {"x", false, 0, 0},    {"2.0", false, 0, 0},
    };
    for (const auto& c : cases) {
        // No case expects 99, so a call that returns true without setting both results fails.
        int hub = 99;
        int number = 99;
        ASSERT_EQ(readElectrodeToken(c.token, &hub, &number), c.reads) << c.token;
        // For a refused token the results are left unchecked; the zeros in the table mean nothing.
        if (c.reads) {
            EXPECT_EQ(hub, c.hub) << c.token;
            EXPECT_EQ(number, c.number) << c.token;
        }
    }
}

TEST(ScheduleText, ElectrodesAreCheckedAgainstTheModel)
{
    const auto bovra = Instrument::create(bovraModelName); // one hub, electrodes 1 to 48
    const auto elvor = Instrument::create(elvorModelName); // four hubs, electrodes 1 to 64
    EXPECT_EQ(readModelElectrode("1:5", *bovra), Electrode(0, 5));
    EXPECT_FALSE(readModelElectrode("2:5", *bovra));
    // Number 0 passes although the model's electrodes start at 1, because it is the first remote
    // electrode.
    EXPECT_EQ(readModelElectrode("0", *bovra), Electrode(0, 0));
    EXPECT_EQ(readModelElectrode("49", *bovra), Electrode(0, 49)); // the second remote electrode
    EXPECT_FALSE(readModelElectrode("50", *bovra));
    EXPECT_EQ(readModelElectrode("4:5", *elvor), Electrode(3, 5));
    EXPECT_FALSE(readModelElectrode("5:5", *elvor));
    // Not cut to a byte before the check: 257 would otherwise be electrode 1.
    EXPECT_FALSE(readModelElectrode("257", *elvor));
    EXPECT_FALSE(readModelElectrode("-1", *elvor));
}

TEST(ScheduleText, DecimalsMustBeFinite)
{
    EXPECT_EQ(readDecimal("-1.5e1"), -15.F);
    EXPECT_EQ(readDecimal("+.5"), 0.5F);
    // 1e40 would be finite as a double but is beyond the largest float, so it counts as infinite
    // here.
    for (const char* token : {"nan", "inf", "-inf", "1e40", "1,5", ""})
        EXPECT_FALSE(readDecimal(token)) << token;
}

TEST(ScheduleText, ErrorsNameTheirLineAndReadsPastTheEndAreEmptyLines)
{
    EXPECT_EQ(lineErrorText(7, "wrong instrument"), "Line 7: wrong instrument");

    QString text = "a b\r\n\r\nc";
    QTextStream stream(&text);
    ScheduleLines lines(stream);
    EXPECT_EQ(lines.next(), QStringList({"a", "b"}));
    EXPECT_EQ(lines.next(), QStringList());
    EXPECT_EQ(lines.next(), QStringList{"c"});
    EXPECT_EQ(lines.next(), QStringList());
    EXPECT_EQ(lines.next(), QStringList());
    // The count goes on past the end: three lines and two empty reads make 5.
    EXPECT_EQ(lines.number(), 5U);
}
