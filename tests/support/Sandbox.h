#pragma once

#include <QString>
#include <QTemporaryDir>

/// While it lives, the process has empty settings stores and a fresh working directory, set up as at the
/// program's start (look, directories, examples) but with the sound off. Every test runs in one.
class Sandbox
{
    Q_DISABLE_COPY_MOVE(Sandbox)

public:
    Sandbox();
    ~Sandbox();

private:
    QString m_formerDirectory;
    QTemporaryDir m_root;
};

/// A 127.x.y.z address that no other test process has, so that all can use the instrument's real ports.
QString loopbackAddress();

/// The same address as the C library also reads it: its last two numbers as one ("127.64.1.2" as
/// "127.64.258"). A program that took it would dial this process's own address and nothing outside.
QString shortLoopbackAddress();

/// While it lives, no file can grow beyond `bytes`: a full disk.
class FileSizeLimit
{
    Q_DISABLE_COPY_MOVE(FileSizeLimit)

public:
    explicit FileSizeLimit(quint64 bytes);
    ~FileSizeLimit();

private:
    quint64 m_former;
};
