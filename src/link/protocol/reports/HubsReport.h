#pragma once

#include "link/protocol/Report.h"

/// Acknowledges a HubsTask.
class HubsReport final : public ReportOf<HubsReport, MessageType::Hubs>
{
};
