#pragma once

#include "link/protocol/TaskReport.h"

#include <QStringList>

/// A reply of the instrument.
class Report : public TaskReport
{
public:
    /// The instrument's log lines, which come with every reply.
    const QStringList& records() const { return m_records; }
    void setRecords(const QStringList& records) { m_records = records; }

    /// Returns the report to its constructed state.
    virtual void clear() = 0;

protected:
    QStringList m_records;
};

/// Implements a report from its code and `Derived::fields`.
template <class Derived, MessageType code>
class ReportOf : public Report
{
public:
    static constexpr MessageType staticType = code;

    MessageType type() const final { return code; }
    void clear() final { static_cast<Derived&>(*this) = Derived(); }

    QByteArray serialize() const final { return writeBody(allFields(static_cast<const Derived&>(*this))); }
    void deserialize(const QByteArray& body) final
    {
        readBody(body, allFields(static_cast<Derived&>(*this)));
    }

private:
    template <class Self>
    static auto allFields(Self& self)
    {
        return std::tuple_cat(std::tie(self.m_records), Derived::fields(self));
    }
};
