#include "link/protocol/STaskManager.h"

#include "link/protocol/Reports.h"
#include "link/protocol/SReportListener.h"
#include "link/protocol/Task.h"

#include <QTimer>

namespace {

void callHandler(SReportListener& listener, const Report& report)
{
    switch (report.type()) {
    case MessageType::Cancel:
        return listener.onCancelReport(static_cast<const CancelReport&>(report));
    case MessageType::Command:
        return listener.onCommandReport(static_cast<const CommandReport&>(report));
    case MessageType::Eri:
        return listener.onEriReport(static_cast<const EriReport&>(report));
    case MessageType::Error:
        return listener.onErrorReport(static_cast<const ErrorReport&>(report));
    case MessageType::Find:
        return listener.onFindReport(static_cast<const FindReport&>(report));
    case MessageType::Hidden:
        return listener.onHiddenReport(static_cast<const HiddenReport&>(report));
    case MessageType::Hubs:
        return listener.onHubsReport(static_cast<const HubsReport&>(report));
    case MessageType::Initialize:
        return listener.onInitializeReport(static_cast<const InitializeReport&>(report));
    case MessageType::Lab:
        return listener.onLabReport(static_cast<const LabReport&>(report));
    case MessageType::Resistance:
        return listener.onResistanceReport(static_cast<const ResistanceReport&>(report));
    case MessageType::Sensors:
        return listener.onSensorsReport(static_cast<const SensorsReport&>(report));
    case MessageType::Settings:
        return listener.onSettingsReport(static_cast<const SettingsReport&>(report));
    case MessageType::Sp:
        return listener.onSpReport(static_cast<const SpReport&>(report));
    }
}

} // namespace

bool STaskManager::connectToHost(const QString& instrumentName, const QHostAddress& address)
{
    disconnectFromHost();
    std::unique_ptr<Instrument> instrument = Instrument::create(instrumentName);
    if (!instrument)
        return false;
    m_client = new Client(std::move(instrument), address, this);
    connect(m_client, &Client::s_connected, this, &STaskManager::on_connected);
    m_client->connectToHost();
    return true;
}

void STaskManager::disconnectFromHost()
{
    if (!m_client)
        return;
    m_client->disconnect();
    m_client->deleteLater();
    m_client = nullptr;
}

void STaskManager::sendTask(SReportListener* listener, Task* task)
{
    Q_CHECK_PTR(listener);
    Q_CHECK_PTR(task);
    const int identifier = nextIdentifier();
    task->setIdentifier(identifier);
    if (!m_client) {
        listener->onErrorReport(ErrorReport(identifier, tr("No connection")));
        return;
    }
    // The client may refuse the task at once, and the handler may then destroy it.
    const int timeout = task->timeout();
    m_identifiersReportListeners.insert(identifier, listener);
    m_client->sendTask(task);
    if (timeout != 0)
        startTimeout(identifier, timeout);
}

void STaskManager::removeListener(const SReportListener* listener)
{
    for (SReportListener*& entry : m_identifiersReportListeners) {
        if (entry == listener)
            entry = nullptr;
    }
}

int STaskManager::nextIdentifier()
{
    // 0 marks the reports that the instrument sends unasked.
    if (++m_identifier == 0)
        m_identifier = 1;
    return int(m_identifier);
}

void STaskManager::startTimeout(int identifier, int milliseconds)
{
    auto* timer = new QTimer(this);
    timer->setSingleShot(true);
    connect(timer, &QTimer::timeout, this, [this, timer, identifier] {
        timer->deleteLater();
        on_timeout(identifier);
    });
    timer->start(milliseconds);
}

void STaskManager::on_connected(bool connected)
{
    // Later losses and reconnections are the client's business; screens learn of them through their tasks.
    disconnect(m_client, &Client::s_connected, this, &STaskManager::on_connected);
    if (connected)
        connect(m_client, &Client::s_report, this, &STaskManager::on_report);
    emit s_connected(connected);
}

void STaskManager::on_report(const Report* report)
{
    const int identifier = report->identifier();
    if (m_identifiersReportListeners.contains(identifier)) {
        if (SReportListener* listener = m_identifiersReportListeners.take(identifier))
            callHandler(*listener, *report);
    } else if (identifier != 0) {
        qWarning("STaskManager::on_report, !m_identifiersReportListeners.contains(identifier)");
    }
    emit s_records(report->records());
}

void STaskManager::on_timeout(int identifier)
{
    if (SReportListener* listener = m_identifiersReportListeners.take(identifier))
        listener->onErrorReport(ErrorReport(identifier, tr("Time-out")));
}
