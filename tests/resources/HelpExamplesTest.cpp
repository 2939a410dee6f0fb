// The example files that the help pages show, read by the same functions as the screens that list such
// files. An operator copies an example from the help, so an example that the program refuses is a fault of
// the help. Examples are the blocks <pre class="example" data-format="..."> of the pages.

#include "compiler/Compile.h"
#include "compiler/Electre.h"
#include "compiler/InstrumentCompiler.h"
#include "core/Constants.h"
#include "core/Paths.h"
#include "models/Instrument.h"
#include "session/data/crp/SCrpData.h"
#include "session/data/eri/SEriData.h"
#include "session/data/sp/SSpData.h"
#include "session/data/ves/SVesData.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTextDocument>

#include <gmock/gmock.h>

#include <functional>
#include <map>

namespace {

const QStringList languages = {"eng", "rus", "esp"};

/// The screens that list files of a format, by the page that their help button opens.
const std::map<QString, QString> formatsOfScreens = {
    {"SEriSessionWizardCentralWidget1", "erisch"}, {"SVesSessionWizardCentralWidget1", "vessch"},
    {"SSpSessionWizardCentralWidget1", "spsch"},   {"SCrpSessionWizardCentralWidget1", "crpsch"},
    {"DElectreWizardCentralWidget", "electre"},
};

struct Example
{
    QString page;
    QString format;
    QString text; ///< As the help shows it, and as it is copied from there.

    std::string where(const QString& language) const { return (language + '/' + page).toStdString(); }
};

QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

/// The text of a block as the help browser shows it: entities resolved, blanks and lines kept.
QString shownText(const QString& html)
{
    QTextDocument document;
    document.setHtml("<pre>" + html + "</pre>");
    return document.toPlainText();
}

std::vector<Example> examplesOf(const QString& language)
{
    static const QRegularExpression block(
        R"re(<pre\s+class="example"\s+data-format="(\w+)"\s*>(.*?)</pre>)re",
        QRegularExpression::DotMatchesEverythingOption);
    std::vector<Example> examples;
    const QString folder = ":/html/" + language;
    for (const QString& file : QDir(folder).entryList({"*.html"}, QDir::Files)) {
        const QString html = QString::fromUtf8(bytesOf(folder + '/' + file));
        for (auto match = block.globalMatch(html); match.hasNext();) {
            const QRegularExpressionMatch found = match.next();
            examples.push_back(
                {file.chopped(int(qstrlen(".html"))), found.captured(1), shownText(found.captured(2))});
        }
    }
    return examples;
}

QString written(const QString& text, const QString& name, const QString& extension)
{
    const QString path = filePath(dataRootDirectory, schedulesDirectory, name, extension);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    EXPECT_EQ(file.write(text.toUtf8()), text.toUtf8().size());
    return path;
}

/// Empty when a reader took its file; otherwise why not.
QString refusal(CompileResult result, const QString& error)
{
    if (result == CompileResult::Success)
        return {};
    return error.isEmpty() ? QString("refused without a reason") : error;
}

/// Empty when the ERI schedule compiles for the model that its first line names, as the session wizard
/// compiles it for the connected instrument.
QString eriError(const QString& path, const QString& model)
{
    const std::unique_ptr<InstrumentCompiler> compiler = InstrumentCompiler::create(model);
    if (!compiler)
        return "no model is named \"" + model + '"';
    SEriData data;
    QString error;
    const CompileResult result = Compile::compileEri(path, *compiler, &error, &data);
    if (result == CompileResult::Success && data.inputEriData().isEmpty())
        return "nothing to measure";
    return refusal(result, error);
}

/// The reasons for which the program refuses the example, one per model where the model matters: the
/// schedules of the other methods name no model, and are compiled for each one that the program offers.
QStringList errorsOf(const Example& example)
{
    QStringList errors;
    const auto forEveryModel = [&](const std::function<QString(const InstrumentCompiler&)>& read) {
        for (const QString& model : Instrument::names()) {
            const QString error = read(*InstrumentCompiler::create(model));
            if (!error.isEmpty())
                errors << model + ": " + error;
        }
    };
    QString error;
    if (example.format == "erisch") {
        const QString path = written(example.text, "Example", eriScheduleExtension);
        error = eriError(path, example.text.section('\n', 0, 0).trimmed());
    } else if (example.format == "vessch") {
        SVesData data;
        QString vesError;
        error = refusal(
            Compile::compileVes(written(example.text, "Example", vesScheduleExtension), &vesError, &data),
            vesError);
    } else if (example.format == "spsch") {
        const QString path = written(example.text, "Example", spScheduleExtension);
        forEveryModel([&](const InstrumentCompiler& compiler) {
            SSpData data;
            QString spError;
            return refusal(Compile::compileSp(path, {}, compiler, &spError, &data), spError);
        });
    } else if (example.format == "crpsch") {
        const QString path = written(example.text, "Example", crpScheduleExtension);
        forEveryModel([&](const InstrumentCompiler& compiler) {
            SCrpData data;
            QString crpError;
            return refusal(Compile::compileCrp(path, compiler, &crpError, &data), crpError);
        });
    } else if (example.format == "electre") {
        // The converted schedule is what the operator measures: it has to compile too.
        const QString path = written(example.text, "Example", txtExtension);
        forEveryModel([&](const InstrumentCompiler& compiler) {
            for (const bool remoteOrder : {true, false}) {
                QString electreError;
                QByteArray schedule;
                if (!Electre::sequenceToSchedule(path, compiler.instrument(), remoteOrder, &electreError,
                                                 &schedule))
                    return electreError.isEmpty() ? QString("refused without a reason") : electreError;
                const QString converted =
                    written(QString::fromUtf8(schedule), "Converted", eriScheduleExtension);
                electreError = eriError(converted, compiler.instrument().name());
                if (!electreError.isEmpty())
                    return "converted: " + electreError;
            }
            return QString();
        });
    } else {
        error = "no reader for the format \"" + example.format + '"';
    }
    if (!error.isEmpty())
        errors << error;
    return errors;
}

TEST(HelpExamples, EveryScreenThatListsScheduleOrSequenceFilesShowsAnExampleInEveryLanguage)
{
    for (const QString& language : languages) {
        std::map<QString, QStringList> formats;
        for (const Example& example : examplesOf(language))
            formats[example.page] << example.format;
        for (const auto& [page, format] : formatsOfScreens)
            EXPECT_TRUE(formats[page].contains(format))
                << (language + '/' + page).toStdString() << " shows no example of its files";
    }
}

TEST(HelpExamples, EveryExampleIsReadByTheReaderOfItsScreen)
{
    int read = 0;
    for (const QString& language : languages) {
        for (const Example& example : examplesOf(language)) {
            EXPECT_THAT(errorsOf(example), testing::IsEmpty())
                << example.where(language) << ", example of " << example.format.toStdString() << ":\n"
                << example.text.toStdString();
            ++read;
        }
    }
    // The reading of the pages has not gone blind.
    EXPECT_GE(read, int(formatsOfScreens.size() * languages.size()));
}

TEST(HelpExamples, ARefusedExampleIsCaught)
{
    // Each reader is really asked: an example with one fault of its format does not read.
    const std::vector<Example> faulty = {
        {"Eri", "erisch", "Dunel\n#XYZ\n1 0 0 0\n2 1 0 0\n3 2 0 0\n\nABMN\n1 2 3 4\n"},
        {"EriModel", "erisch", "Nomodel\n#XYZ\n1 0 0 0\n\nABMN\n1 1 1 1\n"},
        {"Ves", "vessch", "AB/2 MN/2\n1.0 2.0\n"},
        {"Sp", "spsch", "M N\n1 1\n"},
        {"Crp", "crpsch", "0 1 2 2\n1 2 3 4 4\n"},
        {"Electre", "electre", "# X Y Z\n1 0 0 0\n2 1 0 0\n3 2 0 0\n4 3 0 0\n# A B M N\n1 1 2 3 4 5\n"},
        {"Format", "txt", "text\n"},
    };
    for (const Example& example : faulty)
        EXPECT_THAT(errorsOf(example), testing::Not(testing::IsEmpty())) << example.page.toStdString();
}

TEST(HelpExamples, TheFormatsDocumentShowsTheSameExamples)
{
    const QString document = QString::fromUtf8(bytesOf(OMBREL_DOCS_DIR "/formats.md"));
    ASSERT_FALSE(document.isEmpty());
    for (const Example& example : examplesOf("eng")) {
        QStringList lines = example.text.split('\n');
        while (!lines.isEmpty() && lines.last().isEmpty())
            lines.removeLast();
        // An indented block of the document: four blanks before every line that is not empty.
        for (QString& line : lines)
            line = line.isEmpty() ? line : "    " + line;
        EXPECT_TRUE(document.contains(lines.join('\n') + '\n'))
            << example.where("eng") << ": formats.md lacks its example of " << example.format.toStdString();
    }
}

} // namespace
