#pragma once

#include "link/protocol/tasks/SettingsTask.h"
#include "session/data/SEriSettings.h"

// The settings task carries the twelve settings one to one, in the units in which they are stored.

SettingsTask toSettingsTask(const SEriSettings& settings);
SEriSettings toEriSettings(const SettingsTask& task);
