#pragma once

// Helpers of the fault tests: the simulator as a child process, CPU time, a
// report that records what the engine said.

#include "transfer/transferreport.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QList>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QThread>

#include <ctime>

// The processor time this process has used, in milliseconds.
inline double ProcessCpuMs()
{
    timespec ts {};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) * 1000.0 + static_cast<double>(ts.tv_nsec) / 1e6;
}

#ifdef QUORVEL_SIM
// quorvel-sim on a pseudo-terminal, for as long as the object lives.
class Sim
{
public:
    explicit Sim(const QStringList &args)
    {
        m_process.setProgram(QStringLiteral(QUORVEL_SIM));
        m_process.setArguments(args);
        m_process.start();
        if (!m_process.waitForStarted(5000))
            return;
        QElapsedTimer clock;
        clock.start();
        while (!m_process.canReadLine() && clock.elapsed() < 10000)
            m_process.waitForReadyRead(100);
        m_strPath = QString::fromLocal8Bit(m_process.readLine().trimmed());
    }
    ~Sim()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.terminate();
            if (!m_process.waitForFinished(5000))
                m_process.kill();
            m_process.waitForFinished(5000);
        }
    }

    bool ok() const { return m_strPath.startsWith(QLatin1Char('/')); }
    const QString &Path() const { return m_strPath; }
    QProcess &Process() { return m_process; }
    // Waits for the simulator to end; its report and its log.
    bool Finish(int ms)
    {
        if (m_process.state() != QProcess::NotRunning && !m_process.waitForFinished(ms))
            return false;
        m_strOut += QString::fromLocal8Bit(m_process.readAllStandardOutput());
        m_strErr += QString::fromLocal8Bit(m_process.readAllStandardError());
        return true;
    }
    const QString &Out() const { return m_strOut; }
    const QString &Err() const { return m_strErr; }

private:
    QProcess m_process;
    QString m_strPath;
    QString m_strOut;
    QString m_strErr;
};
#endif

// Records everything the engine reports.
class RecordingReport : public ITransferReport
{
public:
    void StatusChanged(const QString &text) override { m_statuses.append(text); }
    void ProgressChanged(int percent) override { m_nProgress = percent; }
    void TransferFinished(bool ok) override
    {
        ++m_nFinished;
        m_bOk = ok;
    }
    void PortUnavailable(const QString &message, const PortStatus &status, const QString &device) override
    {
        m_portMessages.append(message);
        m_portStatuses.append(status);
        m_portDevices.append(device);
    }

    QStringList m_statuses;
    int m_nProgress = 0;
    int m_nFinished = 0;
    bool m_bOk = false;
    QStringList m_portMessages;
    QList<PortStatus> m_portStatuses;
    QStringList m_portDevices;
};
