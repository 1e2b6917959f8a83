#include "wizard/progress.h"

#include "wizard/dialogunits.h"
#include "wizard/messagebox.h"
#include "wizard/plaintext.h"
#include "wizard/resource.h"

#include "core/serial/portlookup.h"
#include "core/transferrunner.h"
#include "core/upgradehistory.h"
#include "core/appsettings.h"
#include "core/upgradeload.h"
#include "core/usertext.h"

#include <QApplication>
#include <QEventLoop>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>

#include <cstdint>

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

    // What the user should know about this upgrade that does not stop it
    // (the port is the system console, other programs have it open, the COM
    // numbers cannot be kept), under the port's line, as plain text: the lines name
    // programs and devices as they name themselves.
    m_ctrlWarnings = new QLabel(this);
    m_ctrlWarnings->setObjectName(QStringLiteral("IDC_WARNINGS"));
    m_ctrlWarnings->setTextFormat(Qt::PlainText);
    m_ctrlWarnings->setWordWrap(true);
    m_ctrlWarnings->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_ctrlWarnings->hide();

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

CUpgradeSession &CProgress::Session()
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
    options.station = AppSettings::Station();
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
    CUpgradeSession &session = Session();
    // A COM is looked up off this thread, which goes on painting: the
    // lookup may wait for another program's turn on the COM numbers.
    if (session.Job().device.isEmpty()) {
        ComMap map;
        CPortLookup lookup(false);
        QEventLoop wait;
        connect(&lookup, &CPortLookup::found, &wait, [&](const PortsLook &look) {
            map = look.map;
            wait.quit();
        });
        lookup.Start();
        wait.exec(QEventLoop::ExcludeUserInputEvents);
        const PortTarget target = PortTarget::Of(session.Job(), map);
        session.Resolve(&target);
        for (const QString &warning : std::as_const(map.warnings))
            OnWarning(warning);
    }
    // Open() reports a port it cannot have through portUnavailable(); Run()
    // warns before the first tick about others that have it open.
    if (!session.Open()) {
        setResult(QDialog::Rejected);
        return QDialog::Rejected;
    }
    // Which adapter gets the image, in the words the command line uses.
    m_ctrlPort->setText(PlainText::Line(UserText::PortLine(session.Target().label)));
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
        box.detail = PlainText::Lines(m_session->SharedWarning());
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
    QStringList said = lines;
    if (!said.isEmpty())
        said.first() = UserText::Warning(said.first());
    ShowWarnings(said);
}

void CProgress::OnWarning(const QString &text)
{
    ShowWarnings({UserText::Warning(text)});
}

void CProgress::ShowWarnings(const QStringList &lines)
{
    m_warnings << lines;
    const QString all = PlainText::Lines(m_warnings);
    m_ctrlWarnings->setText(all);
    m_ctrlWarnings->setAccessibleName(all);
    // The dialog grows under the port's line as far as the lines need.
    const DialogUnits du;
    const int height = du.UnitsY(m_ctrlWarnings->heightForWidth(du.X(188))) + 1;
    du.SetUpDialog(this, 202, 78 + height + 4);
    du.Place(m_ctrlWarnings, 7, 78, 188, height);
    m_ctrlWarnings->show();
}

void CProgress::OnPortUnavailable(const QString &message, const QStringList &detail)
{
    BoxRequest box;
    box.parent = parentWidget();
    box.text = PlainText::Line(message);
    box.caption = UserText::ErrorCaption();
    box.icon = QMessageBox::NoIcon;
    // What the user was warned of may be why (the COM numbers could not be
    // kept, say); the dialog that would show it never opens.
    box.detail = PlainText::Lines(m_warnings.isEmpty() ? detail : detail + QStringList {QString()} + m_warnings);
    MessageBoxes::ShowBox(box);
}
