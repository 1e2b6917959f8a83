#pragma once

// Helpers of the fault tests: CPU time, a report that records what the
// engine said, and (where built) the simulator as a child process.

#include "transferreport.h"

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
// The simulator as a child process, shared with the end-to-end tests.
#include "e2eutil.h"
#endif

// Records everything the engine reports.
class RecordingReport : public ITransferReport
{
public:
    void StatusChanged(const QString &text) override { m_statuses.append(text); }
    void ProgressChanged(int block, int percent) override
    {
        Q_UNUSED(block)
        m_nProgress = percent;
    }
    void TransferFinished(const TransferOutcome &outcome) override
    {
        ++m_nFinished;
        m_bOk = outcome.Ok();
        m_outcome = outcome;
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
    TransferOutcome m_outcome;
    QStringList m_portMessages;
    QList<PortStatus> m_portStatuses;
    QStringList m_portDevices;
};
