#pragma once

#include "cliargs.h"

#include "transfer.h"
#include "transferreport.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QObject>
#include <QTimer>
#include <cstdio>
#include <memory>

class QSocketNotifier;

// One upgrade from the command line: loads the file, drives the transfer
// engine from its own timer and reports on the terminal.
class CCliUpgrade final : public QObject, public ITransferReport
{
    Q_OBJECT

public:
    explicit CCliUpgrade(const CliOptions &options, std::FILE *out = stdout, std::FILE *err = stderr);
    ~CCliUpgrade() override;

    // Runs the whole upgrade; returns the exit status.
    int Run();

    // ITransferReport
    void StatusChanged(const QString &text) override;
    void ProgressChanged(int percent) override;
    void TransferFinished(bool ok) override;
    void PortUnavailable(const QString &message, const PortStatus &status, const QString &device) override;
    void FrameSent(quint64 tick, const QByteArray &bytes) override;
    void BytesReceived(quint64 tick, const QByteArray &bytes) override;

private:
    void OnTick();
    void OnSignal();
    void Stop(int exitCode);
    void Redraw(bool force);
    void EndLine();
    void Say(const QString &line);
    QString PortLabel() const;

    CliOptions m_options;
    std::FILE *m_out;
    std::FILE *m_err;
    bool m_bTerminal = false;
    bool m_bLineOpen = false;  // an updating line is on screen
    std::unique_ptr<CTransfer> m_transfer;
    QTimer m_timer;
    QEventLoop m_loop;
    QElapsedTimer m_clock;
    qint64 m_nProgrammingStartMs = -1;
    qint64 m_nLastDrawMs = -1;
    QString m_strLastStatus;
    int m_nPercent = 0;
    int m_nExit = kExitFailed;
    QSocketNotifier *m_signals = nullptr;
};
