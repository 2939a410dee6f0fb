#pragma once

// All the reports, for code that handles many kinds.

#include "link/protocol/reports/CancelReport.h"
#include "link/protocol/reports/CommandReport.h"
#include "link/protocol/reports/EriReport.h"
#include "link/protocol/reports/ErrorReport.h"
#include "link/protocol/reports/FindReport.h"
#include "link/protocol/reports/HiddenReport.h"
#include "link/protocol/reports/HubsReport.h"
#include "link/protocol/reports/InitializeReport.h"
#include "link/protocol/reports/LabReport.h"
#include "link/protocol/reports/ResistanceReport.h"
#include "link/protocol/reports/SensorsReport.h"
#include "link/protocol/reports/SettingsReport.h"
#include "link/protocol/reports/SpReport.h"
