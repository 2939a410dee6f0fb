#pragma once

#include "link/protocol/Task.h"

/// One named low-level command of the engineering tools.
class CommandTask final : public TaskOf<CommandTask, MessageType::Command, defaultTaskTimeout>
{
public:
    /// The name, in ASCII.
    const QByteArray& command() const { return m_command; }
    void setCommand(const QByteArray& command) { m_command = command; }

    /// Made with toImage(); null for a command without arguments.
    const QByteArray& arguments() const { return m_arguments; }
    void setArguments(const QByteArray& arguments) { m_arguments = arguments; }

    /// Interpreted only by the instrument.
    quint16 value() const { return m_value; }
    void setValue(quint16 value) { m_value = value; }

private:
    friend TaskOf;

    template <class Self>
    static auto fields(Self& self)
    {
        return std::tie(self.m_command, self.m_arguments, self.m_value);
    }

    QByteArray m_command;
    QByteArray m_arguments;
    quint16 m_value = 0;
};
