#include "wizard/progress.h"

#include "wizard/dialogunits.h"
#include "wizard/messagebox.h"
#include "wizard/resource.h"

#include "core/nativeio.h"
#include "core/terminaltext.h"
#include "core/transferrunner.h"
#include "core/upgradehistory.h"
#include "core/upgradeload.h"
#include "core/usertext.h"

#include <QApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>

#include <cstdio>
#include <cstring>

namespace {

// A line on stderr for whoever started the wizard from a terminal, each
// line of text with the program's name in front.
void SayOnStderr(const QString &text)
{
    // Each line shown, never obeyed: the warnings carry names from outside.
    QString said;
    for (const QString &line : text.split(QLatin1Char('\n')))
        said += UserText::FromProgram(QStringLiteral("pelagor"), TerminalText::SafeAsGiven(line)) + QLatin1Char('\n');
    std::fputs(NativeIo::EncodeName(said).constData(), stderr);
    std::fflush(stderr);
}

} // namespace

CProgress::CProgress(QWidget *parent, IPortBackend *backend)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , m_pImage(new std::uint8_t[UpgradeFile::kImageCapacity]())
    , m_backend(backend)
    , m_image(m_pImage.get())
{
    setObjectName(QStringLiteral("IDD_PROGRESS"));
    setProperty(Res::kIdProperty, Res::IDD_PROGRESS);
    setWindowTitle(QStringLiteral("Quorvel Upgrader Update"));
    setModal(true);

    const DialogUnits du;
    // The progress box as it always was, and under it the port's own line.
    du.SetUpDialog(this, 202, 78);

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

    // What the port's name comes from (a USB descriptor, a setting) is
    // shown as it is, never read as markup; a long one takes two lines.
    m_ctrlPort = new QLabel(this);
    m_ctrlPort->setObjectName(QStringLiteral("IDC_PORT"));
    m_ctrlPort->setTextFormat(Qt::PlainText);
    m_ctrlPort->setWordWrap(true);
    m_ctrlPort->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    du.Place(m_ctrlPort, 7, 58, 188, 18);

    // The label's design-time text "Static" gives way to the empty status at once.
    UpdateData(false);
}

CProgress::~CProgress() = default;

void CProgress::SetUpgrade(const UpgradeLoad &load)
{
    if (!load.ok)
        return;
    m_load = load;
    m_nReg = load.reg;
}

CUpgradeSession &CProgress::MakeSession()
{
    if (m_session)
        return *m_session;
    // The loaded file's own job: its one read-only image and its hash, no
    // copy; else the dialog's buffer as the caller filled it.
    UpgradeJob job;
    if (m_load.ok) {
        job = m_load.Job(m_nPort, m_strDevice);
    } else {
        job.port = m_nPort;
        job.device = m_strDevice;
        job.image = m_pImage;
    }
    job.reg = m_nReg;
    job.chosen = m_chosen;
    SessionOptions options;
    options.program = QStringLiteral("pelagor");
    options.history = UpgradeHistory::DefaultPath();
    m_session = std::make_unique<CUpgradeSession>(job, options, m_backend);
    CUpgradeSession *session = m_session.get();
    connect(session, &CUpgradeSession::statusChanged, this, &CProgress::SetStatus);
    connect(session, &CUpgradeSession::progressChanged, this, &CProgress::OnProgress);
    connect(session, &CUpgradeSession::finished, this, &CProgress::OnFinished);
    connect(session, &CUpgradeSession::portUnavailable, this, &CProgress::OnPortUnavailable);
    connect(session, &CUpgradeSession::portShared, this, &CProgress::OnPortShared);
    connect(session, &CUpgradeSession::warning, this, &CProgress::OnWarning);
    return *session;
}

int CProgress::exec()
{
    m_ctrlProgress->setRange(0, 100);
    UpdateData(false);
    CUpgradeSession &session = MakeSession();
    // Open() reports a port it cannot have through portUnavailable(); Run()
    // warns before the first tick about others that have it open.
    if (!session.Open()) {
        setResult(QDialog::Rejected);
        return QDialog::Rejected;
    }
    // Which adapter gets the image, in the words the command line uses.
    m_ctrlPort->setText(UserText::PortLine(session.Target().label));
    session.Run();
    m_bRunning = true;
    const int result = QDialog::exec();
    session.Stop();
    m_bRunning = false;
    return result;
}

void CProgress::accept()
{
    if (m_bRunning && m_session && !m_session->IsFinished())
        return;
    UpdateData(true);
    QDialog::accept();
}

void CProgress::reject()
{
    // Stopping reports Interrupted, which shows no box.
    if (m_session)
        m_session->Stop();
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
    // An upgrade takes minutes, long enough to turn to another window: the
    // task bar asks for attention (nothing happens while the wizard is the
    // active window), so that the result is not left unseen.
    QApplication::alert(window());
    BoxRequest box;
    box.parent = this;
    box.text = UserText::Result(ok);
    box.caption = UserText::ResultCaption(ok);
    box.icon = ok ? QMessageBox::NoIcon : QMessageBox::Critical;
    // Replies another program took are a likely cause.
    if (!ok)
        box.detail = m_session->SharedWarning().join(QLatin1Char('\n'));
    MessageBoxes::ShowBox(box);
    m_bRunning = false;
    if (ok)
        accept();
    else
        QDialog::reject();
}

void CProgress::OnPortShared(const QStringList &lines)
{
    // The upgrade goes on: the other program may never read.
    SayOnStderr(UserText::Warning(lines.join(QLatin1Char('\n'))));
}

void CProgress::OnWarning(const QString &text)
{
    SayOnStderr(UserText::Warning(text));
}

void CProgress::OnPortUnavailable(const QString &message, const QString &detail)
{
    BoxRequest box;
    box.parent = parentWidget();
    box.text = message;
    box.caption = UserText::ErrorCaption();
    box.icon = QMessageBox::NoIcon;
    box.detail = detail;
    MessageBoxes::ShowBox(box);
}
