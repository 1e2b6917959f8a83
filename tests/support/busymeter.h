#pragma once

#include <QElapsedTimer>
#include <algorithm>
#include <QFile>
#include <QList>

#include <ctime>

// How busy this process keeps a processor (its main thread, where the event
// loop and the engine run) from the meter's start until Percent() is read.
//
// The time the thread spent waiting for a processor that others held is
// taken out of the window, so the figure does not depend on the machine's
// load: a loop that never sleeps shows near 100 % however busy the machine
// is, and one that sleeps between 10 ms ticks stays near 0 %.
class CBusyMeter
{
public:
    CBusyMeter() { Restart(); }

    void Restart()
    {
        m_clock.start();
        m_start = Read();
    }

    // Percent of one processor; where the kernel keeps no scheduler
    // statistics, the processor time per wall time instead.
    double Percent() const
    {
        const Sample now = Read();
        const double wallNs = static_cast<double>(m_clock.nsecsElapsed());
        const double runNs = now.runNs - m_start.runNs;
        const double waitNs = now.waitNs - m_start.waitNs;
        const double available = std::max(wallNs - waitNs, 1e6);
        return runNs * 100.0 / available;
    }

private:
    struct Sample {
        double runNs = 0;  // on a processor
        double waitNs = 0; // ready to run, waiting for a processor
    };

    static Sample Read()
    {
        // "run-ns wait-ns timeslices" for the thread that reads it: the main thread.
        QFile file(QStringLiteral("/proc/thread-self/schedstat"));
        if (file.open(QIODevice::ReadOnly)) {
            const QList<QByteArray> fields = file.readAll().simplified().split(' ');
            if (fields.size() >= 2)
                return {fields[0].toDouble(), fields[1].toDouble()};
        }
        timespec ts {};
        ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
        return {static_cast<double>(ts.tv_sec) * 1e9 + static_cast<double>(ts.tv_nsec), 0};
    }

    QElapsedTimer m_clock;
    Sample m_start;
};
