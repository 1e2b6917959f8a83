#pragma once

#include "cliargs.h"

#include "transferrunner.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QObject>
#include <QTimer>
#include <cstdio>
#include <memory>

class QSocketNotifier;

// One upgrade from the command line: loads the file, runs the transfer
// through the runner and reports on the terminal.
class CCliUpgrade final : public QObject
{
    Q_OBJECT

public:
    explicit CCliUpgrade(const CliOptions &options, std::FILE *out = stdout, std::FILE *err = stderr);
    ~CCliUpgrade() override;

    // Runs the whole upgrade; returns the exit status.
    int Run();

private:
    void OnState(TransferState state);
    void OnStatus(const QString &text);
    void OnProgress(int block, int percent);
    void OnFinished(const TransferOutcome &outcome);
    void OnPortUnavailable(const QString &message, const PortStatus &status, const QString &device);
    void OnTraffic(quint64 tick, char direction, const QByteArray &bytes);
    void OnSignal();
    void Redraw(bool force);
    void EndLine();
    void Say(const QString &line);
    QString PortLabel() const;

    CliOptions m_options;
    std::FILE *m_out;
    std::FILE *m_err;
    bool m_bTerminal = false;
    bool m_bLineOpen = false;  // an updating line is on screen
    std::unique_ptr<CTransferRunner> m_runner;
    QEventLoop m_loop;
    QTimer m_redraw; // keeps the terminal line's clock moving between events
    QElapsedTimer m_clock;
    qint64 m_nProgrammingStartMs = -1;
    qint64 m_nLastDrawMs = -1;
    QString m_strLastStatus;
    int m_nPercent = 0;
    int m_nBlock = 0;
    int m_nExit = kExitFailed;
    QSocketNotifier *m_signals = nullptr;
};
