/*
 * Checks the common dialogs by working them as an operator would, with clicks and keys, and by
 * reading their results. Most are shown without exec(), so the test keeps control and result() can
 * be read at once. Where a message box is due, Operator is told before the click. The last tests
 * build the dialogs in several languages to prove that texts and buttons fit.
 */
#include "core/SettingsStore.h"
#include "support/Fit.h"
#include "support/Operator.h"
#include "widgets/Style.h"
#include "widgets/dialogs/FileDialog.h"
#include "widgets/dialogs/HelpDialog.h"
#include "widgets/dialogs/MsgBox.h"
#include "widgets/dialogs/PasswordDialog.h"
#include "widgets/dialogs/RenameDialog.h"
#include "widgets/dialogs/SaveDialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProxyStyle>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QTranslator>

#include <gmock/gmock.h>

namespace {

bool keypadOpens(const QString& storedCode, const QString& keys)
{
    // The code is stored before the dialog is constructed, so the dialog finds it whenever it
    // reads it.
    SettingsStore("PasswordDialog").setValue("m_accessCode", storedCode);
    PasswordDialog dialog;
    dialog.show();
    screenshot(dialog);
    // The # key has the button m_xPushButton, as # cannot be part of an object name in code.
    for (const QChar key : keys)
        click(dialog, QString("m_%1PushButton").arg(key == '#' ? 'x' : key));
    // A dialog that nobody accepted has the result Rejected, so a keypad still waiting for digits
    // also counts as not opened.
    return dialog.result() == QDialog::Accepted;
}

} // namespace

// A stored code must be eight digits and is not padded: "1234" does not open for 00001234, nor
// does 1234 for a stored "00001234". In the last attempt the # discards the 9 typed before it. The
// unlocked state is static and outlives the dialog, so the failing attempts have to come first.
TEST(PasswordDialog, OpensOnlyForAStoredCodeOfEightDigits)
{
    EXPECT_FALSE(keypadOpens("", "00000000"));
    EXPECT_FALSE(keypadOpens("1234", "00001234"));
    EXPECT_FALSE(keypadOpens("1234567#", "1234567#"));
    EXPECT_FALSE(keypadOpens("00001234", "1234"));
    EXPECT_FALSE(PasswordDialog::isUnlocked());
    EXPECT_TRUE(keypadOpens("00001234", "9#00001234"));
    EXPECT_TRUE(PasswordDialog::isUnlocked());
}

TEST(RenameDialog, RefusesAnEmptyText)
{
    Operator user;
    RenameDialog dialog("Line");
    dialog.show();
    screenshot(dialog);
    click(dialog, "m_clearPushButton");
    user.expectMessage("Enter the text");
    click(dialog, "m_okPushButton");
    // The refusal leaves the dialog open, so the text can be entered next.
    EXPECT_TRUE(dialog.isVisible());
    // The \r acts as the Return key and accepts the dialog without a click on OK.
    enter(dialog, "m_lineEdit", "North\r");
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.text(), "North");
}

TEST(RenameDialog, RefusesANameThatWouldCutTheRowsOfAnExport)
{
    // Besides the usual line breaks and the tab these hold the Unicode next line, line separator
    // and paragraph separator, and a control character that breaks no line.
    for (const QString& name :
         {QString("North\nSouth"), QString("North\r"), QString("\tNorth"), QString("North\u0085"),
          QString("North\u2028South"), QString("North\u2029"), QString("North\u001F")}) {
        Operator user;
        RenameDialog dialog("Line");
        dialog.show();
        // Set directly, because a \r that is typed would act as the Return key and not become part
        // of the name.
        child<QLineEdit>(dialog, "m_lineEdit").setText(name);
        user.expectMessage("A name may not hold a line break or a control character");
        click(dialog, "m_okPushButton");
        EXPECT_TRUE(user.isDone()) << qPrintable(name);
        EXPECT_TRUE(dialog.isVisible()) << qPrintable(name);
        EXPECT_EQ(dialog.text(), name) << "kept to be corrected";
    }
    // Spaces alone, punctuation, other alphabets and the narrow no-break space U+202F are all
    // valid; a check that refused everything outside ASCII would fail here.
    for (const QString& name : {QString("   "), QString(" North, South; \"A\" / B:C * ?"),
                                QString("Профиль №3"), QString("5\u202Fm")}) {
        const Operator user; // any message fails the test
        RenameDialog dialog("Line");
        dialog.show();
        child<QLineEdit>(dialog, "m_lineEdit").setText(name);
        click(dialog, "m_okPushButton");
        EXPECT_EQ(dialog.result(), QDialog::Accepted) << qPrintable(name);
        EXPECT_EQ(dialog.text(), name);
    }
}

TEST(SaveDialog, TakesTheNameAsTypedAndCutsTheProposal)
{
    SaveDialog dialog("sessions", QString(40, 'x'), ".erises");
    dialog.show();
    // The proposal of 40 characters is cut to 30.
    EXPECT_EQ(child<QLineEdit>(dialog, "m_lineEdit").text(), QString(30, 'x'));
    EXPECT_EQ(child<QLabel>(dialog, "m_directoryLabel").text(), "sessions");
    EXPECT_EQ(child<QLabel>(dialog, "m_extensionLabel").text(), ".erises");

    enter(dialog, "m_lineEdit", "  Line 1 \r");
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.fileName(), "  Line 1 ") << "not trimmed";
    EXPECT_FALSE(dialog.isBrowsed());
}

TEST(HelpDialog, WalksBackThroughItsHistoryAndThenCloses)
{
    HelpDialog dialog("SettingsCentralWidget");
    dialog.show();
    screenshot(dialog);
    auto& browser = child<QTextBrowser>(dialog);
    const QString firstPage = browser.toPlainText();

    // The link opens a menu that waits for a choice, so the keys have to be queued before the
    // signal is emitted. They are sent once the menu runs its event loop. The first Down reaches
    // the first entry, the second Down the second, and Return takes it.
    QTimer::singleShot(0, [] {
        for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Return})
            QTest::keyClick(QApplication::activePopupWidget(), key);
    });
    emit browser.anchorClicked(QUrl("One@First,Two@Second"));
    // The link lists pairs of label and page; the choice of "Two" leads to Second. A page that
    // does not exist shows this text and still enters the history, so the next step back returns
    // to the first page.
    EXPECT_EQ(browser.toPlainText(), "Can not find help for \":/html/eng/Second.html\"");

    emit browser.anchorClicked(QUrl(".."));
    EXPECT_EQ(browser.toPlainText(), firstPage);
    EXPECT_TRUE(dialog.isVisible());
    // With no earlier page left, the same link closes the dialog.
    emit browser.anchorClicked(QUrl(".."));
    EXPECT_FALSE(dialog.isVisible());
}

TEST(MsgBox, IsPlainAndAnsweredOnlyByItsButtonsInTheLanguageOfTheRun)
{
    QTranslator toolkit;
    ASSERT_TRUE(toolkit.load(":/qm/qtbase_ru.qm"));
    // The translator is installed before the box is made, so the standard buttons are created with
    // Russian texts.
    QCoreApplication::installTranslator(&toolkit);
    MsgBox box("Can not save file \"<b>x</b>\"", MsgBox::Yes | MsgBox::No);
    EXPECT_EQ(box.icon(), QMessageBox::NoIcon);
    EXPECT_EQ(box.windowTitle(), "");
    EXPECT_EQ(box.textFormat(), Qt::PlainText) << "a file's name is shown as it is";
    EXPECT_FALSE(box.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_TRUE(box.windowFlags() & Qt::CustomizeWindowHint);
    EXPECT_EQ(box.styleSheet(), "QPushButton:focus { border: 1px solid #B90000; }");
    // The ampersand marks the shortcut key and is not part of the visible word.
    EXPECT_EQ(box.button(MsgBox::Yes)->text().remove('&'), "Да");
    EXPECT_EQ(box.button(MsgBox::No)->text().remove('&'), "Нет");
}

namespace {

/// The desktop's style puts an icon beside the text of each button of a box; the bare test platform does not.
class ButtonIconsStyle : public QProxyStyle
{
public:
    ButtonIconsStyle()
        : QProxyStyle("Fusion")
    {
    }

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returned) const override
    {
        // Only this hint is forced; the rest stays as Fusion has it, so the measured widths are
        // those of a real style.
        return hint == SH_DialogButtonBox_ButtonsHaveIcons
                   ? 1
                   : QProxyStyle::styleHint(hint, option, widget, returned);
    }
};

} // namespace

TEST(MsgBox, ShowsTheWholeTextOfEveryButtonInEveryLanguage)
{
    // The application takes ownership of the style. It is set before the boxes are made, so their
    // buttons get icons.
    QApplication::setStyle(new ButtonIconsStyle);
    for (const QString& catalogue : {QString(), QString(":/qm/qtbase_ru.qm"), QString(":/qm/qtbase_es.qm")}) {
        QTranslator toolkit;
        // The empty name stands for the toolkit's own English texts, for which there is nothing to
        // load.
        ASSERT_TRUE(catalogue.isEmpty() || toolkit.load(catalogue));
        QCoreApplication::installTranslator(&toolkit);
        for (const MsgBox::StandardButtons buttons :
             {MsgBox::StandardButtons(MsgBox::Ok), MsgBox::Yes | MsgBox::No,
              MsgBox::Yes | MsgBox::No | MsgBox::Cancel, MsgBox::Ok | MsgBox::Cancel}) {
            MsgBox box("Save?", buttons);
            box.show();
            screenshot(box);
            for (QAbstractButton* button : box.buttons()) {
                // The style sheet gives a focused button a border, so each is measured with the
                // focus, after its events have been handled.
                button->setFocus();
                QApplication::processEvents();
                // Without an icon the comparison of widths below would prove too little.
                ASSERT_FALSE(button->icon().isNull());
                const int textWidth = button->fontMetrics().horizontalAdvance(button->text().remove('&'));
                // A lower bound without margins: a text 60 wide with an icon of 16 needs at least
                // 76.
                EXPECT_GE(button->width(), textWidth + button->iconSize().width())
                    << catalogue.toStdString() << " " << button->text().toStdString();
            }
        }
        // Removed before the next round, so that catalogues do not pile up.
        QCoreApplication::removeTranslator(&toolkit);
    }
}

TEST(Dialogs, EveryCommonDialogIsWholeOnTheSmallestFieldScreenInEveryLanguage)
{
    // Functions instead of finished dialogs, so that each language can have a dialog built from
    // its own texts.
    const std::function<std::unique_ptr<QWidget>()> dialogs[] = {
        [] { return std::make_unique<HelpDialog>("WelcomeCentralWidget"); },
        [] {
            return std::make_unique<MsgBox>(QObject::tr("Save current session?"),
                                            QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        },
        [] { return std::make_unique<PasswordDialog>(); },
        [] { return std::make_unique<RenameDialog>("Line 1"); },
        [] { return std::make_unique<SaveDialog>("sessions", "Line 1", ".erises"); },
        [] {
            auto dialog = std::make_unique<FileDialog>();
            setUpFileDialog(dialog.get(), "ERI sessions (*.erises)", false, false);
            return dialog;
        },
    };
    for (const auto& make : dialogs)
        EXPECT_THAT(outOfReachInEachLanguage(make), testing::IsEmpty());
}
