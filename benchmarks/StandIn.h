#pragma once

#include <QString>
#include <QTcpServer>

/// Takes the tasks on the instrument's port and throws them away. It listens on this process's own
/// loopback address: on 127.0.0.1 a simulator that is running there would take the link, answer the tasks
/// and hold the benchmark in its messages.
class Sink : public QTcpServer
{
public:
    Sink();
};

/// Links the program to `sink` as instrument `model`; the reason why not when it cannot.
QString linkToStandIn(Sink& sink, const QString& model);
