#pragma once

class QString;
class QTextStream;
class SCrpData;
class SSpData;
class SVesData;
class SWlData;

// Saved VES, SP, WL and CRP sessions as comma-separated tables. Every line ends with a line feed alone;
// numbers never follow the user's locale. Unit words follow the interface language.

void exportVesTable(const SVesData& data, QTextStream& out);
void exportSpTable(const SSpData& data, QTextStream& out);
void exportWlTable(const SWlData& data, QTextStream& out);
/// `sessionName` is written on every line.
void exportCrpTable(const SCrpData& data, const QString& sessionName, QTextStream& out);
