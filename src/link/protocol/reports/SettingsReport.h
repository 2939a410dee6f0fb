#pragma once

#include "link/protocol/Report.h"

/// Acknowledges a SettingsTask.
class SettingsReport final : public ReportOf<SettingsReport, MessageType::Settings>
{
};
