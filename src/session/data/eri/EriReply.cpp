/*
 * Builds the full result of a reply as a chain: the raw part comes from the report, the processed
 * part from the raw one, and the calculated part from the processed one.
 */
#include "session/data/eri/EriReply.h"

SOutputEriDataUnit outputEriDataUnit(const EriReport& report, const EriCalculation& calculate,
                                     const QDateTime& timeStamp)
{
    const SRawOutputEriDataUnit raw(report);
    const SProcessedOutputEriDataUnit processed(raw);
    SOutputEriDataUnit output;
    output.setTimeStamp(timeStamp);
    output.setRawOutputEriDataUnit(raw);
    output.setProcessedOutputEriDataUnit(processed);
    output.setCalculatedOutputEriDataUnit(calculate(processed));
    // Taken from the raw part, since the decay needs the pauses of each cycle.
    output.setDynamicOutputEriDataUnit(SDynamicOutputEriDataUnit(raw));
    return output;
}
