#pragma once

#include "core/upgradeload.h"
#include "core/upgradesession.h"
#include "wizard/dialogunits.h"

#include <QDialog>
#include <QString>
#include <cstdint>
#include <memory>
#include <optional>

class IPortBackend;
class QLabel;
class QProgressBar;

// The transfer dialog: a modal box with a progress bar and a status line
// that shows one upgrade. The caller sets m_nPort, m_nReg and fills m_image
// (or hands it a loaded file), then calls exec(); exec() turns them into the
// upgrade session's job, and the session opens the port and runs the
// transfer on its 10 ms timer until the result box has been closed. One
// object serves exactly one transfer.
class CProgress : public QDialog
{
    Q_OBJECT

public:
    // backend null: real serial ports.
    explicit CProgress(QWidget *parent = nullptr, IPortBackend *backend = nullptr);
    ~CProgress() override;

    // Opens the port and starts the timer, then runs the dialog, which
    // names the port under its progress box. When the port cannot be
    // opened the user has been told, and the result is Rejected with no
    // tick run and the dialog never shown.
    int exec() override;

    // Ends the dialog with the OK result, but only once the transfer has
    // ended: a running transfer is never ended as if it had succeeded.
    void accept() override;
    // Esc and a close request (the window has no close box, but a window
    // manager may draw one): before anything has been sent the transfer
    // stops at once, with no result box; after that the owner is asked
    // first, going on being the default, and a stop ends with the failure
    // box that says what it left of the device.
    void reject() override;

    // The loaded upgrade file, which the job is made from (its shared image,
    // its handshake byte into m_nReg, and where it came from and its SHA-256
    // for the history): m_image is left alone.
    void SetUpgrade(const UpgradeLoad &load);

    bool IsRunning() const { return m_bRunning; }
    // The upgrade session that exec() runs, made now from the fields as they
    // stand if exec() has not made it yet: a test watches it from the start.
    CUpgradeSession &Session();
    // The warnings about this upgrade, one a line under the progress box;
    // hidden when there are none.
    QLabel *Warnings() const { return m_ctrlWarnings; }

    void SetStatus(const QString &text);

    // The line under the progress that explains a long wait for the device;
    // hidden while there is none.
    QLabel *WaitNote() const { return m_ctrlWaitNote; }

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void OnProgress(int block, int percent);
    void OnFinished(const TransferOutcome &outcome);
    void OnState(TransferState state);
    void OnWaiting(const TransferWait &wait);
    void ShowWaitNote(const QString &text);
    // Places the warnings and the note of a long wait under the port's line
    // and sizes the dialog to them.
    void Layout();
    // Where the dialog ends under the port's line, in dialog units.
    int Bottom() const { return kPortTop + m_nPortHeight + 2; }
    // The result box of an end: the headline, then what happened, the
    // device's state and what to do.
    void ShowResult(const TransferOutcome &outcome);
    void OnPortUnavailable(const QString &message, const QStringList &detail);
    void OnPortShared(const QStringList &lines);
    void OnWarning(const QString &text);
    // Adds lines to the warnings under the progress box.
    void ShowWarnings(const QStringList &lines);
    void UpdateData(bool bSaveAndValidate);

    QProgressBar *m_ctrlProgress = nullptr; // control 1001
    QLabel *m_ctrlStatus = nullptr;         // control 1002
    QLabel *m_ctrlPort = nullptr;           // the port written to, on a line of its own
    QLabel *m_ctrlWarnings = nullptr;       // what the user is warned of; hidden while nothing
    QStringList m_warnings;
    QLabel *m_ctrlWaitNote = nullptr;
    DialogUnits m_du; // the dialog's units, wider where a translation's texts need it
    static constexpr int kPortTop = 58;
    int m_nPortHeight = 18; // the port's line: two lines, in dialog units
    std::shared_ptr<std::uint8_t[]> m_pImage; // the buffer m_image points into
    UpgradeLoad m_load;                       // what SetUpgrade() gave; !ok: none
    IPortBackend *m_backend = nullptr;
    std::unique_ptr<CUpgradeSession> m_session;
    bool m_bRunning = false;
    bool m_bAsking = false;        // the question whether to stop is open
    bool m_bStopAsked = false;     // the owner answered it with Stop
    std::optional<TransferOutcome> m_endedWhileAsking; // it ended while the question was open

public:
    // What the Upgrade command gives before exec(); the dialog's own, which
    // exec() hands to the session as its job.
    int m_nPort = 0;                // 0 = COM1 .. 3 = COM4
    // Where m_nPort led when the owner chose it: if it leads elsewhere now,
    // nothing is sent (UpgradeJob::chosen).
    std::optional<ComChoice> m_chosen;
    std::uint8_t m_nReg = 0;        // the handshake byte
    std::uint8_t *const m_image;    // UpgradeFile::kImageCapacity bytes, zero until filled
    // A device node to open instead of the port's own (for tests and tools).
    QString m_strDevice;
    QString m_strStatus; // the status line's text
};
