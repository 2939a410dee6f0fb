#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

class EriReport;
class EriTask;
class PData;
class SCrpData;
class SEriData;
class SSpData;
class SVesData;
class SWlData;

// What the program does with what a reader gave it. None of these may crash, hang or allocate out of
// proportion, whatever the data; their results are looked at only where they must hold for every input.

/// A plausible reply to `task`: two cycles of two samples on every channel that it asks for.
EriReport replyTo(const EriTask& task);

/// Measures up to `steps` pending steps of the session, as its screen does: the task from the step, the
/// reply, the results from the session's electrode table.
void continueEri(SEriData& data, int steps);

/// Adds the session to a new project, recomputes it and exports it with every writer.
void buildRecomputeAndExport(const SEriData& data);

/// Recomputes a copy of the project on its thread and exports the result with every writer.
void recomputeAndExport(const PData& data);

/// Every project writer, with its options on and off; the total length of the texts.
int exportAll(const PData& data);

void continueCrp(SCrpData& data);
/// Compiles the session's configuration again, then measures a step of the first depth.
void continueWl(SWlData& data);
QString exportTable(const SVesData& data);
QString exportTable(const SSpData& data);
QString exportTable(const SWlData& data);
QString exportTable(const SCrpData& data);
