// Hostile ports: one held by another program, and one that disappears
// between the probe and the open. Either way the transfer ends before its
// first tick with the one port message, and nothing is left open.

#include "faultsupport.h"

#include "serial/memorydevice.h"
#include "serial/qserialdevice.h"
#include "transfer.h"

#include <QDir>
#include <QFileInfo>
#include <QtTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <functional>
#include <stdlib.h>
#include <unistd.h>

namespace {

const QString kPort = QStringLiteral("ttyMEM0");

// A pseudo-terminal whose slave side is the port.
class Pty
{
public:
    Pty()
    {
        m_master = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
        if (m_master >= 0 && ::grantpt(m_master) == 0 && ::unlockpt(m_master) == 0)
            m_strPath = QString::fromLocal8Bit(::ptsname(m_master));
    }
    ~Pty() { CloseMaster(); }
    bool ok() const { return !m_strPath.isEmpty(); }
    const QString &Path() const { return m_strPath; }
    void CloseMaster()
    {
        if (m_master >= 0)
            ::close(m_master);
        m_master = -1;
    }

private:
    int m_master = -1;
    QString m_strPath;
};

// Passes everything to another backend; after a probe that succeeded it runs
// a hook, so that the port can vanish before the open.
class ProbeThenBackend final : public IPortBackend
{
public:
    ProbeThenBackend(IPortBackend &inner, std::function<void()> afterProbe)
        : m_inner(inner), m_afterProbe(std::move(afterProbe)) {}

    PortStatus Probe(const QString &name) override
    {
        const PortStatus status = m_inner.Probe(name);
        ++m_nProbes;
        if (status.ok())
            m_afterProbe();
        return status;
    }
    std::unique_ptr<IPortDevice> Create(const QString &name) override { return m_inner.Create(name); }

    int m_nProbes = 0;

private:
    IPortBackend &m_inner;
    std::function<void()> m_afterProbe;
};

// The transfer could not have its port: reported once, with the standard
// text, before any tick; the machine does nothing afterwards.
void CheckRefused(CTransfer &transfer, const RecordingReport &report, const QString &device)
{
    QCOMPARE(report.m_portMessages, QStringList {kPortUnavailableText});
    QCOMPARE(report.m_portDevices, QStringList {device});
    QVERIFY(!report.m_portStatuses.first().ok());
    QVERIFY(transfer.IsFinished());
    QVERIFY(!transfer.Outcome().Ok());
    QVERIFY(!transfer.Uart().IsOpen());
    transfer.Tick();
    QCOMPARE(transfer.TickCount(), quint64(0));
    QVERIFY(report.m_statuses.isEmpty());
    QCOMPARE(report.m_nFinished, 0); // the link's message is the only one
}

} // namespace

class TestPortFaults : public QObject
{
    Q_OBJECT

private slots:
    void heldInMemory();
    void heldByAnotherProcess();
    void goneBetweenProbeAndOpen_data();
    void goneBetweenProbeAndOpen();
    void notATerminal_data();
    void notATerminal();
};

void TestPortFaults::heldInMemory()
{
    CMemoryBackend backend;
    const auto port = backend.Add(kPort);
    CUart other(&backend);
    QCOMPARE(other.OpenDevice(0, kPort, "115200,n,8,2"), 1);

    RecordingReport report;
    CTransfer transfer(&report, &backend);
    transfer.m_strDevice = kPort;
    QVERIFY(!transfer.Start());
    CheckRefused(transfer, report, kPort);
    QCOMPARE(report.m_portStatuses.first().failure, PortFailure::Busy);
    // The holder keeps its port, untouched.
    QVERIFY(other.IsOpen());
    QVERIFY(port->IsOpen());
    QCOMPARE(port->OpenCount(), 1);
    QVERIFY(port->Writes().isEmpty());
}

void TestPortFaults::heldByAnotherProcess()
{
    // A real pseudo-terminal held by a running pelagor-cli that waits for the
    // device: this process and a second command line both find it busy.
#ifndef PELAGOR_CLI
    QSKIP("pelagor-cli is not built");
#else
    Pty pty;
    QVERIFY(pty.ok());
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString image = dir.filePath(QStringLiteral("empty.img"));
    QFile file(image);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();

    QProcess holder;
    holder.start(QStringLiteral(PELAGOR_CLI), {QStringLiteral("-p"), pty.Path(), image});
    QVERIFY(holder.waitForStarted(5000));
    QByteArray out;
    QElapsedTimer clock;
    clock.start();
    // The prompt comes on the first tick, after the port was opened.
    while (!out.contains("Please turn device power ON") && clock.elapsed() < 20000) {
        holder.waitForReadyRead(100);
        out += holder.readAllStandardOutput();
    }
    QVERIFY2(out.contains("Please turn device power ON"), out.constData());

    RecordingReport report;
    CTransfer transfer(&report);
    transfer.m_strDevice = pty.Path();
    QVERIFY(!transfer.Start());
    CheckRefused(transfer, report, pty.Path());
    QCOMPARE(report.m_portStatuses.first().failure, PortFailure::Busy);

    QProcess second;
    second.start(QStringLiteral(PELAGOR_CLI), {QStringLiteral("-q"), QStringLiteral("-p"), pty.Path(), image});
    QVERIFY(second.waitForFinished(30000));
    const QByteArray err = second.readAllStandardError();
    QCOMPARE(second.exitCode(), 4);
    QVERIFY2(err.startsWith("Selected COM port unavailable\n"), err.constData());

    // The holder was not disturbed: it still waits, and stops when told.
    QCOMPARE(holder.state(), QProcess::Running);
    holder.terminate();
    QVERIFY(holder.waitForFinished(10000));
    QCOMPARE(holder.exitCode(), 130);
#endif
}

void TestPortFaults::goneBetweenProbeAndOpen_data()
{
    QTest::addColumn<bool>("real");
    QTest::newRow("in-memory port") << false;
    QTest::newRow("pseudo-terminal") << true;
}

void TestPortFaults::goneBetweenProbeAndOpen()
{
    QFETCH(bool, real);
    CMemoryBackend memory;
    const auto memPort = memory.Add(kPort);
    Pty pty;
    CQSerialBackend system;
    QString device = kPort;
    std::function<void()> vanish = [&] {
        memPort->RefuseOpen({PortFailure::Missing, QStringLiteral("No such file or directory")});
    };
    QTemporaryDir dir;
    if (real) {
        // The port is reached through a link, as under /dev/serial/by-id/,
        // and the link goes. (Closing the pty's master would free its number
        // for another test's pty, which the open might then find.)
        QVERIFY(pty.ok());
        QVERIFY(dir.isValid());
        device = dir.filePath(QStringLiteral("ttyQuorvel"));
        QVERIFY(QFile::link(pty.Path(), device));
        vanish = [&] { QFile::remove(device); };
    }
    ProbeThenBackend backend(real ? static_cast<IPortBackend &>(system) : memory, vanish);

    RecordingReport report;
    CTransfer transfer(&report, &backend);
    transfer.m_strDevice = device;
    QVERIFY(!transfer.Start());
    QCOMPARE(backend.m_nProbes, 1);
    CheckRefused(transfer, report, device);
    if (real) {
        QVERIFY(!QFileInfo::exists(device));
        QCOMPARE(report.m_portStatuses.first().failure, PortFailure::Missing);
    } else {
        QCOMPARE(report.m_portStatuses.first().failure, PortFailure::Missing);
        QCOMPARE(memPort->OpenCount(), 0);
        QVERIFY(!memPort->IsOpen());
    }
}

void TestPortFaults::notATerminal_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("regular file") << QStringLiteral("file");
    QTest::newRow("FIFO") << QStringLiteral("fifo");
    QTest::newRow("directory") << QStringLiteral("dir");
    QTest::newRow("/dev/null") << QStringLiteral("null");
}

void TestPortFaults::notATerminal()
{
    // A port setting (PELAGOR_COMn, the settings file, --port) that names
    // something other than a serial device: refused at once like a missing
    // port, without waiting and without writing into it.
    QFETCH(QString, kind);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QString device = dir.filePath(kind);
    const QByteArray content("left alone\n");
    if (kind == QLatin1String("file")) {
        QFile file(device);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(content), content.size());
    } else if (kind == QLatin1String("fifo")) {
        QCOMPARE(::mkfifo(QFile::encodeName(device).constData(), 0600), 0);
    } else if (kind == QLatin1String("dir")) {
        QVERIFY(QDir(dir.path()).mkpath(kind));
    } else {
        device = QStringLiteral("/dev/null");
    }

    RecordingReport report;
    CTransfer transfer(&report);
    transfer.m_strDevice = device;
    QElapsedTimer clock;
    clock.start();
    QVERIFY(!transfer.Start());
    QVERIFY(clock.elapsed() < 5000);
    CheckRefused(transfer, report, device);
    if (kind == QLatin1String("file")) {
        QFile file(device);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), content);
    }
}

QTEST_GUILESS_MAIN(TestPortFaults)
#include "tst_portfaults.moc"
