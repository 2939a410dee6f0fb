#pragma once

#include "link/protocol/Task.h"

/// Asks for the supply readings of every hub.
class SensorsTask final : public TaskOf<SensorsTask, MessageType::Sensors, defaultTaskTimeout>
{
};
