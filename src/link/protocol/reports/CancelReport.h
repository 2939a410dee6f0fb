#pragma once

#include "link/protocol/Report.h"

/// Acknowledges a CancelTask.
class CancelReport final : public ReportOf<CancelReport, MessageType::Cancel>
{
};
