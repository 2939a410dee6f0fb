/*
 * Runs the export wizards against session files in a sandbox directory: pick a file, press OK,
 * answer the dialogs, then read the CSV that was written. The sounding wizard is checked for its
 * number format and for files it can't read, the profile wizard for the name it puts into the rows
 * and for an empty directory. Files have to be written before a wizard is constructed, as the
 * tests expect its list to be filled from the start.
 */
#include "processing/ui/sessions/PSessionExportWizards.h"
#include "session/data/crp/SCrpData.h"
#include "session/data/sp/SSpData.h"
#include "session/data/ves/SVesData.h"
#include "support/Gui.h"
#include "support/Operator.h"
#include "support/Sandbox.h"

#include <QListWidget>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

// One sounding point with inputs that are easy to check by hand. Geometric factor and resistivity
// are not set here; the export has to work them out.
SVesData oneMeasuredPoint()
{
    SInputVesDataUnit input;
    input.setHalfAb(10);
    input.setHalfMn(1);
    SOutputVesDataUnit output;
    output.setInputVoltage(100);
    output.setOutputCurrent(50);
    output.setCoefficientOfVariation(0.5F);
    SVesDataUnit point;
    point.setInputVesDataUnit(input);
    point.setOutputVesDataUnit(output);
    SVesData data;
    data.setVesData({point});
    return data;
}

} // namespace

TEST(SessionExportWizards, ExportTheChosenSessionAndStay)
{
    Sandbox sandbox;
    ASSERT_TRUE(writeVesSession("sessions/PX_1.vesses", oneMeasuredPoint()));
    // Another kind of session under this suffix. It is listed all the same, since the content is
    // looked at when OK is pressed. "Other" sorts before "PX_1" and so takes row 0.
    ASSERT_TRUE(writeSpSession("sessions/Other.vesses", SSpData()));

    PVesSessionWizardCentralWidget wizard;
    wizard.show();
    auto& list = child<QListWidget>(wizard, "m_listWidget");
    ASSERT_EQ(list.count(), 2);
    EXPECT_TRUE(list.item(1)->text().endsWith("/sessions/PX_1.vesses"));

    Operator user;
    user.expectMessage("File \"Other.vesses\" is corrupted");
    list.setCurrentRow(0);
    click(wizard, "m_okPushButton");
    EXPECT_TRUE(user.isDone());

    user.expectSave("PX_1");
    user.expectMessage("File saved");
    list.setCurrentRow(1);
    click(wizard, "m_okPushButton");
    EXPECT_TRUE(user.isDone());
    // The factor is pi * (10 * 10 - 1 * 1) / (2 * 1) = 155.509, and the resistivity 155.509 * 100
    // / 50 = 311.018.
    EXPECT_EQ(fileContent("exports/PX_1.csv"), "AB/2 [m],MN/2 [m],GF [m],IV [mV],OC [mA],RE [Ohm*m],CV [%]\n"
                                               "10.0,1.0,155.509,100.000,50.000,311.018,0.500\n");

    // A second export to the same name asks first; No keeps the first export.
    user.expectSave("PX_1");
    user.expectMessage("Overwrite existing file?", QMessageBox::No);
    click(wizard, "m_okPushButton");
    EXPECT_TRUE(user.isDone());
    EXPECT_TRUE(wizard.isVisible());
}

TEST(SessionExportWizards, AProfileIsNamedAfterItsSessionFileWhateverTheExportIsCalled)
{
    Sandbox sandbox;
    SProcessedOutputEriDataUnit processed;
    // A single channel with a value is enough to get one row in the export.
    processed.setChannelsAverageInputVoltagePulseSamples({{0, 1}});
    SOutputEriDataUnit output;
    output.setProcessedOutputEriDataUnit(processed);
    SEriDataUnit unit;
    unit.setOutputEriDataUnit(output);
    SCrpData data;
    data.setEriData({unit});
    ASSERT_TRUE(writeCrpSession("sessions/Profile_07.crpses", data));

    PCrpSessionWizardCentralWidget wizard;
    wizard.show();
    Operator user;
    user.expectSave("Monday");
    user.expectMessage("File saved");
    click(wizard, "m_okPushButton");
    EXPECT_TRUE(user.isDone());
    const QStringList lines = QString::fromUtf8(fileContent("exports/Monday.csv")).split('\n');
    // Heading, one row, and the empty string that split() leaves after the final line break.
    ASSERT_EQ(lines.size(), 3);
    // The last column holds the name of the session file, not the "Monday" chosen for the export.
    EXPECT_TRUE(lines[1].endsWith(",Profile_07")) << qPrintable(lines[1]);
}

TEST(SessionExportWizards, WithoutFilesOkCloses)
{
    Sandbox sandbox;
    PCrpSessionWizardCentralWidget wizard;
    wizard.show();
    // With nothing to choose from the list is hidden, and OK means close instead of export, so no
    // dialog needs an answer.
    EXPECT_FALSE(child<QListWidget>(wizard, "m_listWidget").isVisible());
    QSignalSpy closed(&wizard, &CentralWidget::s_centralWidgetClosed);
    click(wizard, "m_okPushButton");
    EXPECT_EQ(closed.size(), 1);
}
