#pragma once

#include "link/protocol/Task.h"

/// Asks the instrument to stop the task that it is running.
class CancelTask final : public TaskOf<CancelTask, MessageType::Cancel, defaultTaskTimeout>
{
};
