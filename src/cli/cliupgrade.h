#pragma once

#include "cli/cliargs.h"

#include "core/multiupgrade.h"

#include <QObject>
#include <cstdio>
#include <memory>

class CCliOutput;
class CStopSignals;

// One run of pelagor-cli: loads the upgrade file once, upgrades the device
// on every port named, all at once, and reports on the terminal (or in JSON
// Lines). Ctrl+C, SIGTERM and SIGQUIT stop every transfer, unless the
// caller ignored them.
class CCliUpgrade final : public QObject
{
    Q_OBJECT

public:
    // Looks up where the ports lead, once for the whole run; nothing is
    // read or opened yet.
    explicit CCliUpgrade(const CliOptions &options, std::FILE *out = stdout, std::FILE *err = stderr);
    ~CCliUpgrade() override;

    // Two of the ports lead to one device: the error text, else empty.
    QString SameDevice() const { return m_ports.SameDevice(); }

    // Runs the whole upgrade; returns the exit status once the reader of
    // the output has taken it all (or a stop signal has cut that short).
    int Run();
    // Stops catching the stop signals and returns the first that came (0:
    // none), also one that came after the transfers had ended, or while
    // every port failed to open. Caught from the object's making (before
    // the ports are looked up) until this is called.
    int ReleaseSignals();

private:
    // How long a reader still gets after a stop signal, to take what waits.
    static constexpr int kReaderGraceMs = 2000;

    // The load, the transfers and what they tell; returns the exit status.
    int Upgrade();
    // Waits, with the stop signals heard, until the reader has taken what
    // was written.
    void AwaitReader();
    void Err(const QString &line);
    void CatchSignals();
    void OnSignal();

    CliOptions m_options;
    QList<UpgradeJob> m_jobs; // where, without what yet
    RunPorts m_ports;
    std::FILE *m_out;
    std::FILE *m_err;
    // While Run() runs and after: what is written to m_out and m_err, each
    // by a thread of its own (one for both when they lead to one place).
    std::unique_ptr<CCliOutput> m_outOutput;
    std::unique_ptr<CCliOutput> m_errOutput;
    CMultiUpgrade *m_run = nullptr; // while Run() runs
    std::unique_ptr<CStopSignals> m_signals;
};
