// Saves a large measured ERI session and a project over and over through the program's own writers, so that a
// script can kill it at any moment and then check what is on the disk.
//
//   ombrel_save_soak run <directory>         writes until killed; prints "writing <file> <generation>" before
//                                            each write and "<file> <generation> <ms>" after it
//   ombrel_save_soak check <directory> <log> each file must open, as the generation last reported or the next
//
// Every generation differs from the one before in its size and in a text, so a file mixed from two
// generations, or cut short, cannot pass for either.

#include "core/Constants.h"
#include "link/protocol/Reports.h"
#include "link/protocol/Tasks.h"
#include "processing/data/PData.h"
#include "processing/data/PDataMaker.h"
#include "session/data/eri/EriReply.h"
#include "session/data/eri/SEriData.h"
#include "simulator/SimulatedInstrument.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QTextStream>

#include <cstdio>

namespace {

constexpr int electrodes = 64;
constexpr int baseSteps = 2000;
constexpr int generationsCycle = 7; ///< A generation has `baseSteps` less its number modulo this many.

const QString autoSaveFile = sessionsDirectory + "/AutoSave" + eriSessionExtension;
const QString sessionFile = sessionsDirectory + "/Soak" + eriSessionExtension;
const QString projectFile = projectsDirectory + "/Soak" + eriProjectExtension;

QString generationText(int generation)
{
    return QStringLiteral("generation %1").arg(generation);
}

int stepsOf(int generation)
{
    return baseSteps - generation % generationsCycle;
}

Electrode e(int number)
{
    return Electrode(0, quint8(number));
}

/// The current electrodes and the channels of a step: dipole-dipole on up to four channels along the line.
std::pair<ElectrodePair, ChannelPairs> step(int index)
{
    const int a = 1 + index % (electrodes - 10);
    const int spacing = 1 + (index / (electrodes - 10)) % 2;
    ChannelPairs cmn;
    for (quint8 channel = 0; channel < 4; ++channel) {
        const int m = a + spacing * (channel + 2);
        if (m + spacing > electrodes)
            break;
        cmn.insert(channel, {e(m), e(m + spacing)});
    }
    return {{e(a), e(a + spacing)}, cmn};
}

/// A project has a line for each channel of each step.
int linesOf(int generation)
{
    int lines = 0;
    for (int index = 0; index < stepsOf(generation); ++index)
        lines += step(index).second.size();
    return lines;
}

/// The steps measured by the simulated instrument.
SEriData measuredSession()
{
    SimulatorOptions options;
    options.fast = true;
    const std::unique_ptr<SimulatedInstrument> instrument = SimulatedInstrument::create(options);
    Q_CHECK_PTR(instrument.get());

    SEriDataInfo info;
    info.setInstrumentName(options.model);
    QMap<quint8, QVector3D> positions;
    for (int number = 1; number <= electrodes; ++number)
        positions.insert(quint8(number), QVector3D(float(number - 1), 0, 0));
    info.setHubsElectrodesPositions({{0, positions}});
    info.setGroupsNames({{0, "Line"}});

    QList<SEriDataUnit> units;
    const QDateTime time(QDate(2026, 6, 1), QTime(9, 0));
    for (int index = 0; index < baseSteps; ++index) {
        const auto [ab, cmn] = step(index);
        ChannelsMaskedPairs masked;
        for (auto channel = cmn.cbegin(); channel != cmn.cend(); ++channel)
            masked.insert(channel.key(), {1, channel.value()});
        EriTask task;
        task.setIdentifier(quint16(index + 1));
        task.setAb(ab);
        task.setCmn(cmn);
        const Answer answer = instrument->answer(task);
        if (answer.report->type() != EriReport::staticType)
            qFatal("The simulated instrument refused step %d", index);

        SInputEriDataUnit input;
        input.setAbx(ab);
        input.setCgmnx(masked);
        SEriDataUnit unit;
        unit.setInputEriDataUnit(input);
        unit.setOutputEriDataUnit(outputEriDataUnit(
            static_cast<const EriReport&>(*answer.report),
            [&](const SProcessedOutputEriDataUnit& processed) {
                return SCalculatedOutputEriDataUnit(info, input, processed);
            },
            time.addSecs(units.size())));
        units.append(unit);
    }
    SEriData session;
    session.setEriDataInfo(info);
    session.setOutputEriData(units);
    return session;
}

SEriData sessionOf(const SEriData& measured, int generation)
{
    SEriData session = measured;
    session.setOutputEriData(measured.outputEriData().mid(0, stepsOf(generation)));
    SEriDataInfo info = session.eriDataInfo();
    info.setScheduleFileName(generationText(generation));
    session.setEriDataInfo(info);
    return session;
}

PData projectOf(const SEriData& measured, int generation)
{
    PData project;
    QString error;
    if (!PDataMaker::make(project, sessionOf(measured, generation), error))
        qFatal("No project: %s", qPrintable(error));
    PData::Groups groups = project.gxGroupsNamesActives();
    for (auto& group : groups)
        group.first = generationText(generation);
    project.setGxGroupsNamesActives(groups);
    return project;
}

/// The generation that a whole file holds, or -1 with the reason printed.
int generationOnDisk(const QString& file, int& steps)
{
    if (file.endsWith(eriProjectExtension)) {
        PData project;
        if (const FileResult result = readProject(file, project); !result) {
            std::printf("%s: %s\n", qPrintable(file), qPrintable(result.error()));
            return -1;
        }
        steps = project.lxLines().size();
        const QString name = project.gxGroupsNamesActives().value(0).first;
        return name.startsWith("generation ") ? name.mid(11).toInt() : -1;
    }
    SEriData session;
    if (const FileResult result = readEriSession(file, session); !result) {
        std::printf("%s: %s\n", qPrintable(file), qPrintable(result.error()));
        return -1;
    }
    steps = session.outputEriData().size();
    const QString name = session.eriDataInfo().scheduleFileName();
    return name.startsWith("generation ") ? name.mid(11).toInt() : -1;
}

/// The generation found at the start when the file exists, -1 when it does not.
int startingGeneration(const QString& file)
{
    int steps = 0;
    if (!QFile::exists(file))
        return -1;
    const int generation = generationOnDisk(file, steps);
    if (generation < 0)
        qFatal("%s is damaged", qPrintable(file));
    return generation;
}

void report(const QString& file, int generation, qint64 milliseconds)
{
    std::printf("%s %d %lld\n", qPrintable(file), generation, milliseconds);
    std::fflush(stdout);
}

int run()
{
    QDir().mkpath(sessionsDirectory);
    QDir().mkpath(projectsDirectory);
    const QStringList files{autoSaveFile, sessionFile, projectFile};
    QMap<QString, int> generations;
    for (const QString& file : files) {
        generations[file] = startingGeneration(file);
        report(file, generations[file], 0);
    }
    const SEriData measured = measuredSession();
    std::printf("ready\n");
    std::fflush(stdout);
    // An autosave after every few steps, a save now and then, and the project saved after it.
    for (int round = 0;; ++round) {
        for (const QString& file : files) {
            if (file == sessionFile && round % 2 != 0)
                continue;
            const int generation = generations[file] + 1;
            std::printf("writing %s %d\n", qPrintable(file), generation);
            std::fflush(stdout);
            QElapsedTimer timer;
            timer.start();
            const FileResult result = file == projectFile
                                          ? writeProject(file, projectOf(measured, generation))
                                          : writeEriSession(file, sessionOf(measured, generation));
            if (!result)
                qFatal("%s not written: %s", qPrintable(file), qPrintable(result.error()));
            generations[file] = generation;
            report(file, generation, timer.elapsed());
        }
    }
}

/// The generation last reported for each file in the log of a run.
QMap<QString, int> reportedGenerations(const QString& logPath)
{
    QMap<QString, int> reported;
    QFile log(logPath);
    if (!log.open(QIODevice::ReadOnly))
        return reported;
    const QRegularExpression line(QStringLiteral("^(\\S+) (-?\\d+) \\d+$"));
    QTextStream stream(&log);
    for (QString text; stream.readLineInto(&text);) {
        const QRegularExpressionMatch match = line.match(text);
        if (match.hasMatch())
            reported[match.captured(1)] = match.captured(2).toInt();
    }
    return reported;
}

/// The file being written when the run was killed, if any.
QString interruptedWrite(const QString& logPath)
{
    QFile log(logPath);
    if (!log.open(QIODevice::ReadOnly))
        return {};
    const QList<QByteArray> lines = log.readAll().trimmed().split('\n');
    const QByteArray last = lines.isEmpty() ? QByteArray() : lines.last();
    return last.startsWith("writing ") ? QString(last.split(' ').value(1)) : QString();
}

int check(const QString& logPath)
{
    const QMap<QString, int> reported = reportedGenerations(logPath);
    const QString interrupted = interruptedWrite(logPath);
    bool whole = true;
    for (const QString& file : {autoSaveFile, sessionFile, projectFile}) {
        if (!reported.contains(file)) {
            // Killed before it looked at the files: they are as the run before left them, checked then.
            std::printf("%s: not reached\n", qPrintable(file));
            continue;
        }
        const int last = reported[file];
        if (last < 0 && !QFile::exists(file)) {
            std::printf("%s: not yet written\n", qPrintable(file));
            continue;
        }
        int steps = -1;
        const int found = generationOnDisk(file, steps);
        const bool known = found == last || found == last + 1;
        const int expected = file == projectFile ? linesOf(found) : stepsOf(found);
        if (!known || steps != expected) {
            std::printf("%s: DAMAGED, generation %d with %d steps, %d reported\n", qPrintable(file), found,
                        steps, last);
            whole = false;
            continue;
        }
        std::printf("%s: %s generation %d%s\n", qPrintable(file), found == last ? "old" : "new", found,
                    file == interrupted ? ", killed while writing" : "");
    }
    return whole ? 0 : 1;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() < 3 || (arguments[1] == "check" && arguments.size() < 4)) {
        std::fprintf(stderr, "usage: %s run <directory> | check <directory> <log>\n", argv[0]);
        return 2;
    }
    if (!QDir::setCurrent(arguments[2])) {
        std::fprintf(stderr, "no directory %s\n", qPrintable(arguments[2]));
        return 2;
    }
    if (arguments[1] == "run")
        return run();
    if (arguments[1] == "check")
        return check(arguments[3]);
    return 2;
}
