#pragma once

// All the tasks, for code that handles many kinds.

#include "link/protocol/tasks/CancelTask.h"
#include "link/protocol/tasks/CommandTask.h"
#include "link/protocol/tasks/EriTask.h"
#include "link/protocol/tasks/FindTask.h"
#include "link/protocol/tasks/HiddenTask.h"
#include "link/protocol/tasks/HubsTask.h"
#include "link/protocol/tasks/InitializeTask.h"
#include "link/protocol/tasks/LabTask.h"
#include "link/protocol/tasks/ResistanceTask.h"
#include "link/protocol/tasks/SensorsTask.h"
#include "link/protocol/tasks/SettingsTask.h"
#include "link/protocol/tasks/SpTask.h"
