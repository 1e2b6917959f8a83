// Hostile upgrade files: one far larger than any real one, one copied over
// while it loads, and one deleted while the command line sends its image.

#include "programs.h"
#include "testimage.h"

#include "core/protocol.h"
#include "core/upgradefile.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <fcntl.h>
#include <thread>
#include <unistd.h>
#include <vector>

using namespace Protocol;

class TestFileFaults : public QObject
{
    Q_OBJECT

private slots:
    void hugeFile();
    void rewrittenWhileLoading();
    void commandLineClosesFileFirst();

private:
    QTemporaryDir m_dir;
};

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

void TestFileFaults::rewrittenWhileLoading()
{
    // The file is copied over again and again as it loads (cut to nothing,
    // then written a piece at a time, as cp does), always with the same
    // content. A load may catch it whole, or part-written and then say so,
    // or refuse it; it must never take a piece for the whole file without a
    // word, the handshake byte then 00 from the padding.
    QVERIFY(m_dir.isValid());
    const QString path = m_dir.filePath(QStringLiteral("copied.img"));
    const QByteArray content = MakeImage(kFullImageSize, "3A", 9);
    QVERIFY(WriteFile(path, content));
    std::atomic<bool> stop {false};
    std::thread copier([&] {
        const QByteArray name = QFile::encodeName(path);
        while (!stop) {
            const int fd = ::open(name.constData(), O_WRONLY | O_TRUNC | O_CLOEXEC);
            if (fd < 0)
                return;
            for (qsizetype at = 0; at < content.size(); at += 65536)
                [[maybe_unused]] const ssize_t n = ::write(fd, content.constData() + at, 65536);
            ::close(fd);
        }
    });
    std::vector<std::uint8_t> image(UpgradeFile::kImageCapacity);
    int silent = 0; // pieces taken for the whole without a warning
    int loads = 0;
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 1500) {
        std::uint8_t reg = 0x5A;
        const UpgradeFile::LoadResult r = UpgradeFile::Load(path, image.data(), reg);
        ++loads;
        if (!r.ok || !UpgradeFile::Warnings(r, image.data()).isEmpty())
            continue;
        if (reg != 0x3A || std::memcmp(content.constData(), image.data(), std::size_t(content.size())) != 0)
            ++silent;
    }
    stop = true;
    copier.join();
    QVERIFY2(silent == 0, qPrintable(QStringLiteral("%1 of %2 loads").arg(silent).arg(loads)));
}

void TestFileFaults::commandLineClosesFileFirst()
{
    // pelagor-cli against the simulator: once the blocks are going out the
    // upgrade file is no longer open in the process, and deleting it changes
    // nothing that reaches the device.
    QVERIFY(m_dir.isValid());
    const QString path = m_dir.filePath(QStringLiteral("going.img"));
    const QByteArray original = MakeImage(kFullImageSize, "3A", 5);
    QVERIFY(WriteFile(path, original));
    CSimProcess sim;
    QVERIFY(sim.Start({QStringLiteral("--expect-reg"), QStringLiteral("3A"), QStringLiteral("--timeout"),
                       QStringLiteral("60")}));

    QProcess cli;
    cli.start(CliPath(), {QStringLiteral("-p"), sim.Device(), path});
    QVERIFY(cli.waitForStarted(5000));
    QByteArray out;
    QVERIFY2(ReadUntil(cli, out, "Programming 1%", 30000), out.constData());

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
}

QTEST_GUILESS_MAIN(TestFileFaults)
#include "tst_filefaults.moc"
