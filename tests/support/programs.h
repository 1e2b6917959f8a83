#pragma once

// quorvel-sim and pelagor-cli as child processes, talking over a real
// pseudo-terminal.

#include <QByteArray>
#include <QMap>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

// A simulated device, started and waited for.
class CSimProcess
{
public:
    ~CSimProcess();

    // Starts the simulator with args (a short power-on delay and a safety
    // timeout are added unless given) and reads the device path it prints.
    bool Start(const QStringList &args);
    const QString &Device() const { return m_strDevice; }

    // Waits for it to end; false if it did not within ms.
    bool Finish(int ms);
    int ExitCode() const { return m_nExit; }
    // The summary's lines by their first word ("received", "image", "exchange", ...).
    QString Field(const QString &key) const { return m_fields.value(key); }
    qint64 BytesReceived() const;
    const QByteArray &Out() const { return m_out; }
    const QByteArray &Err() const { return m_err; }
    // The child itself, for tests that kill it to pull the cable.
    QProcess &Process() { return m_process; }

private:
    QProcess m_process;
    QString m_strDevice;
    QByteArray m_out;
    QByteArray m_err;
    QMap<QString, QString> m_fields;
    int m_nExit = -1;
};

// The outcome of one pelagor-cli run.
struct CliResult {
    bool finished = false;
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
    QString LastLine() const;
    QStringList OutLines() const;
    // The tick count from "Elapsed x s, N ticks"; -1 when absent.
    qint64 Ticks() const;
};

CliResult RunCli(const QStringList &args, int timeoutMs,
                 const QProcessEnvironment &env = QProcessEnvironment::systemEnvironment());

QString SimPath();
QString CliPath();
