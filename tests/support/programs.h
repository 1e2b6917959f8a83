#pragma once

// quorvel-sim and pelagor-cli as child processes, talking over a real
// pseudo-terminal.

#include <QByteArray>
#include <QMap>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <functional>

// A simulated device, started and waited for.
class CSimProcess
{
public:
    ~CSimProcess();

    // Starts the simulator with args (a short power-on delay and a safety
    // timeout are added unless given) and reads the device paths it prints,
    // one for each of count devices.
    bool Start(const QStringList &args, int count = 1);
    QString Device() const { return m_devices.value(0); }
    const QStringList &Devices() const { return m_devices; }

    // Reads the simulator's output while it runs until it holds text times
    // times; false if it did not within ms.
    bool WaitForOutput(const QByteArray &text, int times, int ms);
    // The same for its log on standard error ("quorvel-sim: block 3 not
    // acknowledged, as asked"): what the device has seen, as it sees it.
    bool WaitForLog(const QByteArray &text, int times, int ms);
    // Waits for it to end; false if it did not within ms.
    bool Finish(int ms);
    int ExitCode() const { return m_nExit; }
    // The summary's lines by their first word ("received", "image",
    // "exchange", ...); of one device when several ran ("device k: ...").
    QString Field(const QString &key) const { return m_fields.value(key); }
    QString Field(const QString &key, int device) const { return m_deviceFields.value(device).value(key); }
    qint64 BytesReceived(int device = -1) const;
    const QByteArray &Out() const { return m_out; }
    const QByteArray &Err() const { return m_err; }
    // The child itself, for tests that kill it to pull the cable.
    QProcess &Process() { return m_process; }

private:
    bool WaitFor(const QByteArray &in, const QByteArray &text, int times, int ms);

    QProcess m_process;
    QStringList m_devices;
    QByteArray m_out;
    QByteArray m_err;
    QMap<QString, QString> m_fields;
    QMap<int, QMap<QString, QString>> m_deviceFields;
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

// A plain program that has a device open, as a terminal program left
// running would: sleep, with the device on a descriptor of its own. With a
// lock file it also leaves a lock for the device there, as the serial port
// writes its own (pid, then the program's name). Killed with the object.
class CDeviceOpener
{
public:
    ~CDeviceOpener();
    // Returns once the device is open (and the lock written); false if it
    // did not come to that within a few seconds. program: a link to sleep
    // under another name, which the system then shows as the process's name.
    bool Start(const QString &device, const QString &lockFile = QString(), const QString &program = QString());
    qint64 Pid() const { return m_process.processId(); }
    bool IsRunning() const { return m_process.state() == QProcess::Running; }

private:
    QProcess m_process;
};

// Reads a program's standard output onto `out` until `done(out)` holds, `ms`
// have passed or the program has ended; says whether it holds.
bool ReadUntil(QProcess &process, QByteArray &out, const std::function<bool(const QByteArray &)> &done,
               int ms = 20000);
// The same until `text` has come.
bool ReadUntil(QProcess &process, QByteArray &out, const QByteArray &text, int ms = 20000);
// Sends `signal` and waits up to 5 s for the program to end: how many ms it
// took, or -1 when it did not end.
qint64 SignalAndWait(QProcess &process, int signal);

QString SimPath();
QString CliPath();
