#pragma once

#include "transferrunner.h"

#include <QDialog>
#include <QString>
#include <cstdint>

class IPortBackend;
class QLabel;
class QProgressBar;

// The transfer dialog: a modal box with a progress bar and a status line
// that runs one upgrade transfer. The caller sets m_nPort, m_nReg and fills
// m_image, then calls exec(); exec() opens the port and lets the runner drive
// the transfer with its 10 ms timer until the result box has been closed.
// One object serves exactly one transfer.
class CProgress : public QDialog
{
    Q_OBJECT

public:
    // backend null: real serial ports.
    explicit CProgress(QWidget *parent = nullptr, IPortBackend *backend = nullptr);
    ~CProgress() override;

    // Opens the port and starts the timer, then runs the dialog. When the
    // port cannot be opened the user has been told, and the result is
    // Rejected with no tick run and the dialog never shown.
    int exec() override;

    // Ends the dialog with the OK result, but only once the transfer has
    // ended: a running transfer is never ended as if it had succeeded.
    void accept() override;
    // Esc and closing the window: the transfer stops where it stands, with
    // no result box.
    void reject() override;

    bool IsRunning() const { return m_bRunning; }
    const CTransfer &Transfer() const { return m_runner.Transfer(); }
    const CTransferRunner &Runner() const { return m_runner; }
    // The tick timer, so that callers can see that it is precise and stopped.
    const QTimer &Timer() const { return m_runner.Timer(); }

    void SetStatus(const QString &text);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void OnProgress(int block, int percent);
    void OnFinished(const TransferOutcome &outcome);
    void OnPortUnavailable(const QString &message, const PortStatus &status, const QString &device);
    // Warns on stderr when others have the opened port's device open too,
    // and keeps the warning for a failure box.
    void WarnShared();
    void UpdateData(bool bSaveAndValidate);

    QProgressBar *m_ctrlProgress = nullptr; // control 1001
    QLabel *m_ctrlStatus = nullptr;         // control 1002
    CTransferRunner m_runner;
    bool m_bRunning = false;
    QString m_strShared; // the warning about others on the port, for a failure box

public:
    // What the Upgrade command fills in before exec(); they live in the
    // transfer itself.
    int &m_nPort = m_runner.Transfer().m_nPort;
    std::uint8_t &m_nReg = m_runner.Transfer().m_nReg;
    std::uint8_t *const m_image = m_runner.Transfer().m_image.get();
    // A device node to open instead of the port's own (for tests and tools).
    QString &m_strDevice = m_runner.Transfer().m_strDevice;
    QString m_strStatus; // the status line's text
};
