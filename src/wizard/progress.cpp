#include "progress.h"

#include "dialogunits.h"
#include "messagebox.h"
#include "resource.h"

#include "nativeio.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>

#include <cstdio>

CProgress::CProgress(QWidget *parent, IPortBackend *backend)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , m_runner(backend)
{
    setObjectName(QStringLiteral("IDD_PROGRESS"));
    setProperty(Res::kIdProperty, Res::IDD_PROGRESS);
    setWindowTitle(QStringLiteral("Quorvel Upgrader Update"));
    setModal(true);

    const DialogUnits du;
    du.SetUpDialog(this, 202, 61);

    auto *group = new QGroupBox(QStringLiteral("Progress"), this);
    du.Place(group, 5, 5, 190, 50);

    m_ctrlProgress = new QProgressBar(this);
    m_ctrlProgress->setObjectName(QStringLiteral("IDC_PROGRESS"));
    m_ctrlProgress->setProperty(Res::kIdProperty, Res::IDC_PROGRESS);
    m_ctrlProgress->setTextVisible(false);
    m_ctrlProgress->setRange(0, 100);
    m_ctrlProgress->setValue(0);
    // A screen reader names the bar after the box it stands in.
    m_ctrlProgress->setAccessibleName(group->title());
    du.Place(m_ctrlProgress, 10, 20, 180, 12);

    m_ctrlStatus = new QLabel(QStringLiteral("Static"), this);
    m_ctrlStatus->setObjectName(QStringLiteral("IDC_STATUS"));
    m_ctrlStatus->setProperty(Res::kIdProperty, Res::IDC_STATUS);
    m_ctrlStatus->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_ctrlStatus->setTextFormat(Qt::PlainText);
    du.Place(m_ctrlStatus, 10, 36, 180, 12);

    connect(&m_runner, &CTransferRunner::statusChanged, this, &CProgress::SetStatus);
    connect(&m_runner, &CTransferRunner::progressChanged, this, &CProgress::OnProgress);
    connect(&m_runner, &CTransferRunner::finished, this, &CProgress::OnFinished);
    connect(&m_runner, &CTransferRunner::portUnavailable, this, &CProgress::OnPortUnavailable);

    // The label's design-time text "Static" gives way to the empty status at once.
    UpdateData(false);
}

CProgress::~CProgress() = default;

int CProgress::exec()
{
    m_ctrlProgress->setRange(0, 100);
    UpdateData(false);
    // Start() reports a port it cannot open through portUnavailable().
    if (!m_runner.Start()) {
        setResult(QDialog::Rejected);
        return QDialog::Rejected;
    }
    WarnShared();
    m_bRunning = true;
    const int result = QDialog::exec();
    m_runner.Stop();
    m_bRunning = false;
    return result;
}

void CProgress::accept()
{
    if (m_bRunning && !m_runner.IsFinished())
        return;
    UpdateData(true);
    QDialog::accept();
}

void CProgress::reject()
{
    // Stopping reports Interrupted, which shows no box.
    m_runner.Stop();
    QDialog::reject();
}

void CProgress::keyPressEvent(QKeyEvent *event)
{
    // Enter would otherwise reach the standard OK handling; the transfer
    // decides on its own when it has succeeded.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void CProgress::UpdateData(bool bSaveAndValidate)
{
    if (bSaveAndValidate)
        m_strStatus = m_ctrlStatus->text();
    else
        m_ctrlStatus->setText(m_strStatus);
}

void CProgress::SetStatus(const QString &text)
{
    m_strStatus = text;
    UpdateData(false);
}

void CProgress::OnProgress(int block, int percent)
{
    Q_UNUSED(block)
    m_ctrlProgress->setValue(percent);
}

void CProgress::OnFinished(const TransferOutcome &outcome)
{
    // A port that would not open has had its own box; a transfer the user
    // stopped ends with none.
    if (outcome.cause == TransferCause::PortUnavailable || outcome.cause == TransferCause::Interrupted)
        return;
    // The runner has stopped the timer: no tick runs under the box's loop.
    const bool ok = outcome.Ok();
    BoxRequest box;
    box.parent = this;
    box.text = TransferText::Result(ok);
    box.caption = ok ? QStringLiteral("Status") : QStringLiteral("Error");
    box.icon = ok ? QMessageBox::NoIcon : QMessageBox::Critical;
    // Replies another program took are a likely cause.
    if (!ok)
        box.detail = m_strShared;
    MessageBoxes::ShowBox(box);
    m_bRunning = false;
    if (ok)
        accept();
    else
        QDialog::reject();
}

void CProgress::WarnShared()
{
    // Before the first tick, so before anything is sent. The upgrade goes on:
    // the other program may never read.
    const QList<PortHolder> holders = PortHolders::Find(m_runner.Device());
    m_strShared.clear();
    if (holders.isEmpty())
        return;
    QStringList lines {PortHolders::SharedWarning(m_runner.Device(), holders)};
    lines << PortHolders::Advice(holders);
    m_strShared = lines.join(QLatin1Char('\n'));
    const QByteArray text = NativeIo::EncodeName(lines.join(QStringLiteral("\npelagor: ")));
    std::fprintf(stderr, "pelagor: Warning: %s\n", text.constData());
}

void CProgress::OnPortUnavailable(const QString &message, const PortStatus &status,
                                  const QString &device)
{
    BoxRequest box;
    box.parent = parentWidget();
    box.text = message;
    box.caption = QStringLiteral("Error");
    box.icon = QMessageBox::NoIcon;
    box.detail = status.reason.isEmpty() ? device
                                         : QStringLiteral("%1: %2").arg(device, status.reason);
    if (!status.holders.isEmpty())
        box.detail += QStringLiteral("\nIn use by ") + PortHolders::Describe(status.holders);
    else if (!status.lockFile.isEmpty())
        box.detail += QStringLiteral("\nHeld by the lock file ") + status.lockFile;
    if (status.failure == PortFailure::Busy) {
        for (const QString &line : PortHolders::Advice(status.holders))
            box.detail += QLatin1Char('\n') + line;
    }
    MessageBoxes::ShowBox(box);
}
