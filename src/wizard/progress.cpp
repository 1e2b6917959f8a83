#include "progress.h"

#include "dialogunits.h"
#include "messagebox.h"
#include "resource.h"
#include "protocol.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>

CProgress::CProgress(QWidget *parent, IPortBackend *backend)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , m_transfer(this, backend)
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
    du.Place(m_ctrlProgress, 10, 20, 180, 12);

    m_ctrlStatus = new QLabel(QStringLiteral("Static"), this);
    m_ctrlStatus->setObjectName(QStringLiteral("IDC_STATUS"));
    m_ctrlStatus->setProperty(Res::kIdProperty, Res::IDC_STATUS);
    m_ctrlStatus->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_ctrlStatus->setTextFormat(Qt::PlainText);
    du.Place(m_ctrlStatus, 10, 36, 180, 12);

    // Each tick counts as one unit of every wait, so it must come on time.
    m_timer.setTimerType(Qt::PreciseTimer);
    m_timer.setInterval(Protocol::TICK_MS);
    connect(&m_timer, &QTimer::timeout, this, &CProgress::OnTimer);

    // The template's placeholder gives way to the empty status at once.
    UpdateData(false);
}

CProgress::~CProgress()
{
    m_timer.stop();
}

int CProgress::exec()
{
    m_ctrlProgress->setRange(0, 100);
    UpdateData(false);
    // Start() reports a port it cannot open through PortUnavailable().
    if (!m_transfer.Start()) {
        setResult(QDialog::Rejected);
        return QDialog::Rejected;
    }
    m_bRunning = true;
    m_timer.start();
    const int result = QDialog::exec();
    m_timer.stop();
    m_bRunning = false;
    return result;
}

void CProgress::accept()
{
    if (m_bRunning && !m_transfer.IsFinished())
        return;
    UpdateData(true);
    QDialog::accept();
}

void CProgress::reject()
{
    m_timer.stop();
    m_transfer.Abort();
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

void CProgress::OnTimer()
{
    m_transfer.Tick();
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

void CProgress::StatusChanged(const QString &text)
{
    SetStatus(text);
}

void CProgress::ProgressChanged(int percent)
{
    m_ctrlProgress->setValue(percent);
}

QString CProgress::ResultText(bool ok)
{
    return ok ? QStringLiteral("Quorvel upgrade OK") : QStringLiteral("Quorvel upgrade failed");
}

void CProgress::TransferFinished(bool ok)
{
    // No tick may run while the result box has its own message loop.
    m_timer.stop();
    BoxRequest box;
    box.parent = this;
    box.text = ResultText(ok);
    box.caption = ok ? QStringLiteral("Status") : QStringLiteral("Error");
    box.icon = ok ? QMessageBox::NoIcon : QMessageBox::Critical;
    MessageBoxes::ShowBox(box);
    m_bRunning = false;
    if (ok)
        accept();
    else
        QDialog::reject();
}

void CProgress::PortUnavailable(const QString &message, const PortStatus &status,
                                const QString &device)
{
    BoxRequest box;
    box.parent = parentWidget();
    box.text = message;
    box.caption = QStringLiteral("Error");
    box.icon = QMessageBox::NoIcon;
    box.detail = status.reason.isEmpty() ? device
                                         : QStringLiteral("%1: %2").arg(device, status.reason);
    MessageBoxes::ShowBox(box);
}
