#include "support/Operator.h"

#include "core/Language.h"
#include "support/Fit.h"
#include "widgets/dialogs/FileDialog.h"
#include "widgets/dialogs/MsgBox.h"
#include "widgets/dialogs/SaveDialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMutex>
#include <QRegularExpression>
#include <QTimer>
#include <QTranslator>

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <tuple>

namespace {

/// Hears every text that the program asks to have translated, and where, without translating any itself:
/// installed in front of the program's catalogues, it lets each lookup go on to them. A message that a test
/// expects in English is then read as the program translates it in the language of the run.
class HeardTexts : public QTranslator
{
public:
    QString translate(const char* context, const char* sourceText, const char* disambiguation,
                      int n) const override
    {
        if (context && sourceText) {
            const QMutexLocker lock(&m_mutex); // the processing thread translates too
            m_heard[{context, sourceText, disambiguation ? disambiguation : ""}] = n;
        }
        return {};
    }

    /// What each text that the program translated, and that reads `english` in English once its arguments are
    /// filled in, reads in the run's language with the same arguments. Only `english` itself when the program
    /// translated no such text: then it shows the text as it is.
    QStringList readings(const QString& english) const
    {
        QStringList found;
        for (const auto& [key, n] : heard()) {
            const auto& [context, source, disambiguation] = key;
            const std::optional<std::map<int, QString>> arguments =
                argumentsIn(english, QString::fromUtf8(source));
            if (!arguments)
                continue;
            const QString translated = QCoreApplication::translate(
                context.constData(), source.constData(),
                disambiguation.isEmpty() ? nullptr : disambiguation.constData(), n);
            found.append(filledIn(translated, *arguments));
        }
        found.removeDuplicates();
        return found.isEmpty() ? QStringList(english) : found;
    }

private:
    using Key = std::tuple<QByteArray, QByteArray, QByteArray>;

    std::map<Key, int> heard() const
    {
        const QMutexLocker lock(&m_mutex);
        return m_heard;
    }

    static const QRegularExpression& placeholder()
    {
        static const QRegularExpression expression("%(\\d{1,2})");
        return expression;
    }

    /// The arguments that make `source` read `text`, by the number of their place-holder; none when it
    /// cannot. A source of place-holders and punctuation alone would read as any text, so it reads as none.
    static std::optional<std::map<int, QString>> argumentsIn(const QString& text, const QString& source)
    {
        if (!source.contains('%')) {
            if (source == text)
                return std::map<int, QString>();
            return std::nullopt;
        }
        static const QRegularExpression word("\\w");
        QString pattern;
        std::map<int, int> groupOf; // place-holder number to capture group
        bool hasWords = false;
        int literalStart = 0;
        QRegularExpressionMatchIterator places = placeholder().globalMatch(source);
        const auto addLiteral = [&](int end) {
            const QString literal = source.mid(literalStart, end - literalStart);
            hasWords = hasWords || literal.contains(word);
            pattern += QRegularExpression::escape(literal);
        };
        while (places.hasNext()) {
            const QRegularExpressionMatch place = places.next();
            addLiteral(place.capturedStart());
            const int number = place.captured(1).toInt();
            const auto [group, isFirst] = groupOf.emplace(number, int(groupOf.size()) + 1);
            pattern += isFirst ? QString("(.*)") : QString("(?:\\%1)").arg(group->second);
            literalStart = place.capturedEnd();
        }
        addLiteral(int(source.size()));
        if (!hasWords)
            return std::nullopt;
        const QRegularExpression expression(QRegularExpression::anchoredPattern(pattern),
                                            QRegularExpression::DotMatchesEverythingOption);
        const QRegularExpressionMatch match = expression.match(text);
        if (!match.hasMatch())
            return std::nullopt;
        std::map<int, QString> arguments;
        for (const auto& [number, group] : groupOf)
            arguments[number] = match.captured(group);
        return arguments;
    }

    static QString filledIn(const QString& translated, const std::map<int, QString>& arguments)
    {
        QString text;
        int end = 0;
        QRegularExpressionMatchIterator places = placeholder().globalMatch(translated);
        while (places.hasNext()) {
            const QRegularExpressionMatch place = places.next();
            const auto argument = arguments.find(place.captured(1).toInt());
            text += translated.mid(end, place.capturedStart() - end);
            text += argument != arguments.end() ? argument->second : place.captured();
            end = place.capturedEnd();
        }
        return text + translated.mid(end);
    }

    mutable QMutex m_mutex;
    mutable std::map<Key, int> m_heard;
};

HeardTexts& heardTexts()
{
    static HeardTexts texts;
    return texts;
}

/// Messages that a run in another language shows in English on purpose, each with its reason, such as a text
/// that the instrument sends and the program passes on as it came. No message of the program is one today.
const QStringList& englishOnPurpose()
{
    static const QStringList texts;
    return texts;
}

/// Whether a box that shows `shown` where `english` was expected shows it untranslated in a run in another
/// language. A text without a Latin letter reads the same in every language.
bool isUntranslated(const QString& shown, const QString& english)
{
    static const QRegularExpression latinLetter("[A-Za-z]");
    return languageIndex() != englishLanguageIndex && shown == english && shown.contains(latinLetter) &&
           !englishOnPurpose().contains(english);
}

} // namespace

Operator::Operator()
{
    qApp->installEventFilter(this);
    // The catalogue installed last is asked first, so the program's own are asked after it.
    QCoreApplication::removeTranslator(&heardTexts());
    QCoreApplication::installTranslator(&heardTexts());
}

Operator::~Operator()
{
    for (const Expectation& expectation : m_expected)
        ADD_FAILURE() << "This dialog never came: " << expectation.type->className();
}

void Operator::expectMessage(const QString& text, QMessageBox::StandardButton answer)
{
    expect<MsgBox>([text, answer](MsgBox& box) {
        const QStringList readings = heardTexts().readings(text);
        EXPECT_TRUE(readings.contains(box.text()))
            << "The box says \"" << qPrintable(box.text()) << "\", where \"" << qPrintable(text)
            << "\" reads \"" << qPrintable(readings.join("\" or \"")) << '"';
        EXPECT_FALSE(isUntranslated(box.text(), text))
            << "The box shows \"" << qPrintable(text) << "\" untranslated in "
            << languageName(languageIndex());
        if (QAbstractButton* button = box.button(answer))
            return button->click();
        ADD_FAILURE() << "The box lacks the button to answer with";
        box.reject();
    });
}

void Operator::expectSave(const QString& name)
{
    expect<SaveDialog>([name](SaveDialog& dialog) {
        enter(dialog, "m_lineEdit", name);
        click(dialog, "m_okPushButton");
    });
}

void Operator::expectFiles(const QStringList& paths)
{
    expect<FileDialog>([paths](FileDialog& dialog) {
        QStringList names;
        for (const QString& path : paths)
            names.append('"' + QFileInfo(path).fileName() + '"');
        dialog.setDirectory(QFileInfo(paths.first()).absolutePath());
        child<QLineEdit>(dialog, "fileNameEdit").setText(names.join(' '));
        dialog.accept();
    });
}

bool Operator::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Show && !event->spontaneous()) {
        auto* dialog = qobject_cast<QDialog*>(watched);
        // Answered from inside its own event loop, which has not started yet.
        if (dialog && dialog->isModal())
            QTimer::singleShot(0, dialog, [this, dialog] { answer(*dialog); });
    }
    return false;
}

void Operator::answer(QDialog& dialog)
{
    screenshot(dialog);
    if (m_inspect)
        m_inspect(dialog);
    if (m_expected.empty() || !m_expected.front().type->cast(&dialog)) {
        for (const Expectation& standing : m_standing) {
            if (standing.type->cast(&dialog))
                return standing.answer(dialog);
        }
        const auto* box = qobject_cast<QMessageBox*>(&dialog);
        ADD_FAILURE() << "Unexpected " << dialog.metaObject()->className() << ' '
                      << qPrintable(box ? box->text() : dialog.windowTitle());
        dialog.done(QDialog::Rejected);
        return;
    }
    const Expectation expectation = std::move(m_expected.front());
    m_expected.pop_front();
    expectation.answer(dialog);
}
