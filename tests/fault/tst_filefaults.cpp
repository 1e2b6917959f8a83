// Hostile upgrade files: ones that cannot be read, and one that changes or
// goes away while its image is being sent.

#include "faultsupport.h"

#include "upgradefile.h"
#include "serial/memorydevice.h"
#include "protocol.h"
#include "transfer.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

using namespace Protocol;

namespace {

const QString kPort = QStringLiteral("ttyMEM0");

// A full upgrade file whose bytes differ from block to block.
QByteArray MakeImage(char salt)
{
    QByteArray image(static_cast<qsizetype>(UpgradeFile::kFullFileSize), '\0');
    for (qsizetype i = 0; i < image.size(); ++i)
        image[i] = static_cast<char>((i * 7 + i / BLOCK_SIZE + salt) & 0xFF);
    image[UpgradeFile::kRegHiOffset] = '3';
    image[UpgradeFile::kRegLoOffset] = 'A';
    return image;
}

#ifndef QUORVEL_SIM // else the end-to-end helpers bring it
bool WriteFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}
#endif

// Plays the device on the in-memory port: answers the prompt, the handshake
// and every block as soon as the engine waits for them.
void PlayDevice(CTransfer &transfer, CMemoryPort &port)
{
    switch (transfer.State()) {
    case TransferState::WaitStart:
        if (port.Pending().isEmpty())
            port.Feed(StartByte());
        break;
    case TransferState::WaitStartAck:
    case TransferState::WaitBlockAck:
        if (port.Pending().isEmpty())
            port.Feed(BlockAck());
        break;
    default:
        break;
    }
}

} // namespace

class TestFileFaults : public QObject
{
    Q_OBJECT

private slots:
    void cannotBeOpened_data();
    void cannotBeOpened();
    void unreadableFile();
    void hugeFile();
    void commandLineRefusesFile_data();
    void commandLineRefusesFile();
    void changedDuringTransfer_data();
    void changedDuringTransfer();
    void commandLineClosesFileFirst();

private:
    QTemporaryDir m_dir;
};

void TestFileFaults::cannotBeOpened_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("missing") << QStringLiteral("missing");
    QTest::newRow("dangling symlink") << QStringLiteral("dangling");
    QTest::newRow("directory") << QStringLiteral("directory");
    QTest::newRow("FIFO with no writer") << QStringLiteral("fifo");
    QTest::newRow("device node") << QStringLiteral("device");
}

void TestFileFaults::cannotBeOpened()
{
    // Each fails like a file that cannot be opened: quickly (a FIFO must not
    // wait for a writer), with a reason, and with the image left alone.
    QFETCH(QString, kind);
    QVERIFY(m_dir.isValid());
    QString path = m_dir.filePath(kind);
    if (kind == QLatin1String("dangling")) {
        QVERIFY(QFile::link(m_dir.filePath(QStringLiteral("nowhere.img")), path));
    } else if (kind == QLatin1String("directory")) {
        QVERIFY(QDir(m_dir.path()).mkpath(kind));
    } else if (kind == QLatin1String("fifo")) {
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    } else if (kind == QLatin1String("device")) {
        path = QStringLiteral("/dev/null");
    }

    std::vector<std::uint8_t> image(UpgradeFile::kImageCapacity, 0xA5);
    std::uint8_t reg = 0x5A;
    QElapsedTimer clock;
    clock.start();
    const UpgradeFile::LoadResult result = UpgradeFile::Load(path, image.data(), reg);
    QVERIFY(clock.elapsed() < 2000);
    QVERIFY(!result.ok);
    QVERIFY(!result.reason.isEmpty());
    QCOMPARE(result.bytesLoaded, std::size_t(0));
    QCOMPARE(reg, std::uint8_t(0x5A));
    QVERIFY(std::all_of(image.begin(), image.end(), [](std::uint8_t b) { return b == 0xA5; }));
}

void TestFileFaults::unreadableFile()
{
    // Root reads a file whatever its mode bits, so the refusal can only be
    // seen when the tests run as another user.
    if (::geteuid() == 0)
        QSKIP("running as root: a file without read permission is still readable");
    QVERIFY(m_dir.isValid());
    const QString path = m_dir.filePath(QStringLiteral("locked.img"));
    QVERIFY(WriteFile(path, MakeImage(1)));
    QVERIFY(QFile::setPermissions(path, QFileDevice::WriteOwner));

    std::vector<std::uint8_t> image(UpgradeFile::kImageCapacity, 0xA5);
    std::uint8_t reg = 0;
    const UpgradeFile::LoadResult result = UpgradeFile::Load(path, image.data(), reg);
    QVERIFY(!result.ok);
    QCOMPARE(result.reason, QString::fromLocal8Bit(std::strerror(EACCES)));
    QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
}

void TestFileFaults::hugeFile()
{
    // A file far larger than the buffer (sparse, so it costs no disk): only
    // the buffer's worth is read, quickly, and its size is reported whole.
    QVERIFY(m_dir.isValid());
    const QString path = m_dir.filePath(QStringLiteral("huge.img"));
    const qint64 size = (qint64(1) << 32) + 3; // past any 32-bit length
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write("HEAD"), qint64(4));
        if (!file.resize(size))
            QSKIP("the file system cannot hold a sparse 4 GiB file");
    }
    std::vector<std::uint8_t> image(UpgradeFile::kImageCapacity, 0xA5);
    std::uint8_t reg = 0x5A;
    QElapsedTimer clock;
    clock.start();
    const UpgradeFile::LoadResult result = UpgradeFile::Load(path, image.data(), reg);
    QVERIFY(clock.elapsed() < 5000);
    QVERIFY(result.ok);
    QCOMPARE(result.fileSize, std::uint64_t(size));
    QCOMPARE(result.bytesLoaded, UpgradeFile::kImageCapacity);
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(image.data()), 4), QByteArray("HEAD"));
    QVERIFY(std::all_of(image.begin() + 4, image.end(), [](std::uint8_t b) { return b == 0; }));
    QCOMPARE(reg, std::uint8_t(0)); // the two "digits" are NUL bytes
    QVERIFY(QFile::remove(path));
}

void TestFileFaults::commandLineRefusesFile_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("missing") << QStringLiteral("missing.img");
    QTest::newRow("directory") << QStringLiteral(".");
}

void TestFileFaults::commandLineRefusesFile()
{
    // The file is loaded before any port is touched: a bad file gives its
    // own message and exit status, even with a port that does not exist.
#ifndef PELAGOR_CLI
    QSKIP("pelagor-cli is not built");
#else
    QFETCH(QString, name);
    QVERIFY(m_dir.isValid());
    QProcess cli;
    cli.start(QStringLiteral(PELAGOR_CLI),
              {QStringLiteral("-p"), m_dir.filePath(QStringLiteral("no-such-port")), m_dir.filePath(name)});
    QVERIFY(cli.waitForFinished(30000));
    const QByteArray err = cli.readAllStandardError();
    QCOMPARE(cli.exitCode(), 3);
    QVERIFY2(err.startsWith("Cannot find upgrade file\n"), err.constData());
    QVERIFY2(!err.contains("Selected COM port unavailable"), err.constData());
#endif
}

void TestFileFaults::changedDuringTransfer_data()
{
    QTest::addColumn<QString>("change");
    QTest::newRow("deleted") << QStringLiteral("delete");
    QTest::newRow("overwritten in place") << QStringLiteral("overwrite");
    QTest::newRow("truncated to nothing") << QStringLiteral("truncate");
    QTest::newRow("replaced by rename") << QStringLiteral("rename");
}

void TestFileFaults::changedDuringTransfer()
{
    // The file is read whole and closed before the transfer starts: what
    // happens to it afterwards does not reach the device.
    QFETCH(QString, change);
    QVERIFY(m_dir.isValid());
    const QString path = m_dir.filePath(QStringLiteral("upgrade-%1.img").arg(change));
    const QByteArray original = MakeImage(1);
    const QByteArray other = MakeImage(99);
    QVERIFY(WriteFile(path, original));

    CMemoryBackend backend;
    const auto port = backend.Add(kPort);
    RecordingReport report;
    CTransfer transfer(&report, &backend);
    transfer.m_strDevice = kPort;
    QVERIFY(UpgradeFile::Load(path, transfer.m_image.get(), transfer.m_nReg).ok);
    QVERIFY(transfer.Start());

    bool changed = false;
    for (int tick = 0; tick < 2000 && !transfer.IsFinished(); ++tick) {
        PlayDevice(transfer, *port);
        transfer.Tick();
        if (!changed && transfer.Block() == BLOCK_COUNT / 2) {
            changed = true;
            if (change == QLatin1String("delete")) {
                QVERIFY(QFile::remove(path));
            } else if (change == QLatin1String("overwrite")) {
                QFile file(path);
                QVERIFY(file.open(QIODevice::ReadWrite)); // same inode, no truncation
                QCOMPARE(file.write(other), other.size());
            } else if (change == QLatin1String("truncate")) {
                QVERIFY(QFile::resize(path, 0));
            } else {
                const QString fresh = path + QStringLiteral(".new");
                QVERIFY(WriteFile(fresh, other));
                QCOMPARE(::rename(QFile::encodeName(fresh).constData(), QFile::encodeName(path).constData()), 0);
            }
        }
    }
    QVERIFY(changed);
    QVERIFY(transfer.Outcome().Ok());
    QCOMPARE(report.m_nFinished, 1);

    const QList<QByteArray> &writes = port->Writes();
    QCOMPARE(writes.size(), 1 + BLOCK_COUNT);
    QCOMPARE(writes.first(), Handshake(0x3A));
    QByteArray sent;
    for (qsizetype i = 1; i < writes.size(); ++i)
        sent += writes[i];
    QCOMPARE(sent.size(), qsizetype(IMAGE_BYTES_SENT));
    QVERIFY(sent == original.left(IMAGE_BYTES_SENT));
}

void TestFileFaults::commandLineClosesFileFirst()
{
    // pelagor-cli against the simulator: once the blocks are going out the
    // upgrade file is no longer open in the process, and deleting it changes
    // nothing that reaches the device.
#if !defined(PELAGOR_CLI) || !defined(QUORVEL_SIM)
    QSKIP("pelagor-cli or quorvel-sim is not built");
#else
    QVERIFY(m_dir.isValid());
    const QString path = m_dir.filePath(QStringLiteral("going.img"));
    const QByteArray original = MakeImage(5);
    QVERIFY(WriteFile(path, original));
    CSimProcess sim;
    QVERIFY(sim.Start({QStringLiteral("--power-on-delay"), QStringLiteral("0.05"), QStringLiteral("--expect-reg"),
                       QStringLiteral("3A"), QStringLiteral("--timeout"), QStringLiteral("60")}));

    QProcess cli;
    cli.start(QStringLiteral(PELAGOR_CLI), {QStringLiteral("-p"), sim.Device(), path});
    QVERIFY(cli.waitForStarted(5000));
    QByteArray out;
    QElapsedTimer clock;
    clock.start();
    while (!out.contains("Programming 1%") && cli.state() == QProcess::Running && clock.elapsed() < 30000) {
        cli.waitForReadyRead(50);
        out += cli.readAllStandardOutput();
    }
    QVERIFY2(out.contains("Programming 1%"), out.constData());

    const QString canonical = QFileInfo(path).canonicalFilePath();
    const QDir fds(QStringLiteral("/proc/%1/fd").arg(cli.processId()));
    for (const QFileInfo &fd : fds.entryInfoList(QDir::Files | QDir::System))
        QVERIFY2(fd.symLinkTarget() != canonical, "the upgrade file is still open during the transfer");
    QVERIFY(QFile::remove(path));

    QVERIFY(cli.state() == QProcess::NotRunning || cli.waitForFinished(30000));
    out += cli.readAllStandardOutput();
    QCOMPARE(cli.exitCode(), 0);
    QVERIFY2(out.endsWith("Quorvel upgrade OK\n"), out.constData());
    QVERIFY(sim.Finish(10000));
    const QByteArray sha = QCryptographicHash::hash(original.left(IMAGE_BYTES_SENT), QCryptographicHash::Sha256).toHex();
    QVERIFY2(sim.Out().contains("image sha256 " + sha), sim.Out().constData());
    QVERIFY2(sim.Out().contains("exchange OK"), sim.Out().constData());
#endif
}

QTEST_GUILESS_MAIN(TestFileFaults)
#include "tst_filefaults.moc"
