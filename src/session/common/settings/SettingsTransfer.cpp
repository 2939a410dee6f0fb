/*
 * Copies the settings field by field between the stored object and the task that carries them, one
 * function for each direction. Values pass unchanged, so converting there and back keeps these
 * fields.
 */
#include "session/common/settings/SettingsTransfer.h"

// Starts from a default task. A setting added to SEriSettings must be added here and in
// toEriSettings() by hand, as the compiler won't report a missing line.
SettingsTask toSettingsTask(const SEriSettings& settings)
{
    SettingsTask task;
    task.setCoefficientOfVariation(settings.coefficientOfVariation());
    task.setMaximumOutputPower(settings.maximumOutputPower());
    task.setMaximumStackings(settings.maximumStackings());
    task.setMinimumStackings(settings.minimumStackings());
    task.setOutputVoltage(settings.outputVoltage());
    task.setPauseDelay(settings.pauseDelay());
    task.setPauseSamples(settings.pauseSamples());
    task.setPulseDelay(settings.pulseDelay());
    task.setPulseSamples(settings.pulseSamples());
    task.setSelfPotentialSamples(settings.selfPotentialSamples());
    task.setSixtySamplesPerSecond(settings.sixtySamplesPerSecond());
    task.setKr7700t(settings.kr7700t());
    return task;
}

// Mirror of toSettingsTask(), in the same field order so that the two can be compared line by
// line.
SEriSettings toEriSettings(const SettingsTask& task)
{
    SEriSettings settings;
    settings.setCoefficientOfVariation(task.coefficientOfVariation());
    settings.setMaximumOutputPower(task.maximumOutputPower());
    settings.setMaximumStackings(task.maximumStackings());
    settings.setMinimumStackings(task.minimumStackings());
    settings.setOutputVoltage(task.outputVoltage());
    settings.setPauseDelay(task.pauseDelay());
    settings.setPauseSamples(task.pauseSamples());
    settings.setPulseDelay(task.pulseDelay());
    settings.setPulseSamples(task.pulseSamples());
    settings.setSelfPotentialSamples(task.selfPotentialSamples());
    settings.setSixtySamplesPerSecond(task.sixtySamplesPerSecond());
    settings.setKr7700t(task.kr7700t());
    return settings;
}
