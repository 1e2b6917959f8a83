// Hex digits, the upgrade-file load, the line settings text and the port
// names: the pieces the wizard and the command line share before any byte
// reaches a port; and the stop signals around a run.

#include "fiforescue.h"
#include "testimage.h"

#include "core/hexdigits.h"
#include "core/nativeio.h"
#include "core/stopsignals.h"
#include "core/terminaltext.h"
#include "core/imagepin.h"
#include "core/upgradefile.h"
#include "core/upgradejob.h"
#include "core/upgradeload.h"
#include "core/usertext.h"
#include "core/serial/comports.h"
#include "core/serial/portnames.h"
#include "core/serial/portsettings.h"

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

using namespace UpgradeFile;

namespace {

// A full upgrade file whose last two bytes are the given digits.
QByteArray FullFile(const char *digits)
{
    return MakeImage(kFullImageSize, digits);
}

// Guard bytes behind the image: the load must never touch them.
constexpr std::size_t kGuard = 4096;
constexpr std::uint8_t kGuardByte = 0xA5;

struct Image {
    std::unique_ptr<std::uint8_t[]> bytes{new std::uint8_t[kImageCapacity + kGuard]};

    Image(std::uint8_t fill = 0)
    {
        std::memset(bytes.get(), fill, kImageCapacity);
        std::memset(bytes.get() + kImageCapacity, kGuardByte, kGuard);
    }
    std::uint8_t *data() { return bytes.get(); }
    bool GuardIntact() const
    {
        for (std::size_t i = 0; i < kGuard; ++i)
            if (bytes[kImageCapacity + i] != kGuardByte)
                return false;
        return true;
    }
    // First offset in [from, to) whose byte is not value, or -1.
    qsizetype FirstNot(std::size_t from, std::size_t to, std::uint8_t value) const
    {
        for (std::size_t i = from; i < to; ++i)
            if (bytes[i] != value)
                return static_cast<qsizetype>(i);
        return -1;
    }
};

volatile std::sig_atomic_t g_callerHandlerRan = 0;

void CallerHandler(int)
{
    g_callerHandlerRan = 1;
}

// The handler a signal has now.
void (*HandlerOf(int sig))(int)
{
    struct sigaction now {};
    ::sigaction(sig, nullptr, &now);
    return now.sa_handler;
}

} // namespace

Q_DECLARE_METATYPE(ComTarget)

class TestLib : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void hexToByte_data();
    void hexToByte();
    void hexToByteRange();

    void load_data();
    void load();
    void loadReplacesEarlierContent();
    void loadRefuses_data();
    void loadRefuses();
    void readErrorFailsLoad_data();
    void readErrorFailsLoad();
    void loadJudgesBytesRead_data();
    void loadJudgesBytesRead();
    void warnings_data();
    void warnings();
    void pinnedImage_data();
    void pinnedImage();

    void nameBytesSurvive_data();
    void nameBytesSurvive();
    void namesInJson_data();
    void namesInJson();
    void absolutePathKeepsBytes_data();
    void absolutePathKeepsBytes();
    void terminalSafe_data();
    void terminalSafe();
    void jsonShownSafe_data();
    void jsonShownSafe();
    void terminalColumns_data();
    void terminalColumns();
    void comTextsRaw_data();
    void comTextsRaw();
    void namesWithPlaceholders_data();
    void namesWithPlaceholders();

    void parseSettings_data();
    void parseSettings();

    void systemPath_data();
    void systemPath();

    void stopSignals();
    void stopSignalReadAtTheEnd();

private:
    QString Write(const QString &name, const QByteArray &bytes);

    QTemporaryDir m_dir;
};

void TestLib::initTestCase()
{
    QVERIFY(m_dir.isValid());
}

QString TestLib::Write(const QString &name, const QByteArray &bytes)
{
    const QString path = m_dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return {};
    if (file.write(bytes) != bytes.size())
        return {};
    return path;
}

void TestLib::hexToByte_data()
{
    QTest::addColumn<uchar>("high");
    QTest::addColumn<uchar>("low");
    QTest::addColumn<int>("value");

    QTest::newRow("3A") << uchar('3') << uchar('A') << 0x3A;
    QTest::newRow("3a lower case") << uchar('3') << uchar('a') << 0x3A;
    QTest::newRow("0F") << uchar('0') << uchar('F') << 0x0F;
    QTest::newRow("F0") << uchar('F') << uchar('0') << 0xF0;
    QTest::newRow("G7 non-hex high") << uchar('G') << uchar('7') << 0x07;
    QTest::newRow("zz") << uchar('z') << uchar('z') << 0x00;
    QTest::newRow("00") << uchar('0') << uchar('0') << 0x00;
    QTest::newRow("99") << uchar('9') << uchar('9') << 0x99;
    QTest::newRow("ff") << uchar('f') << uchar('f') << 0xFF;
    QTest::newRow("Ee mixed") << uchar('E') << uchar('e') << 0xEE;
    QTest::newRow("1 and 9 edges") << uchar('1') << uchar('9') << 0x19;
    // Neighbours of the digit ranges are not digits.
    QTest::newRow("/ and :") << uchar('/') << uchar(':') << 0x00;
    QTest::newRow("@ and G") << uchar('@') << uchar('G') << 0x00;
    QTest::newRow("` and g") << uchar('`') << uchar('g') << 0x00;
    QTest::newRow("NUL high") << uchar(0x00) << uchar('5') << 0x05;
    QTest::newRow("high-bit bytes") << uchar(0xC1) << uchar(0xE6) << 0x00;
    QTest::newRow("0xB9 is not 9") << uchar('7') << uchar(0xB9) << 0x70;
    QTest::newRow("space pad") << uchar(' ') << uchar('8') << 0x08;
}

void TestLib::hexToByte()
{
    QFETCH(uchar, high);
    QFETCH(uchar, low);
    QFETCH(int, value);
    QCOMPARE(HexToByte(high, low), value);
}

void TestLib::hexToByteRange()
{
    // Whatever the two characters, the result is a byte value: the handshake
    // byte is taken from it without further checks.
    for (int h = 0; h < 256; ++h)
        for (int l = 0; l < 256; ++l) {
            const int v = HexToByte(static_cast<unsigned char>(h), static_cast<unsigned char>(l));
            if (v < 0 || v > 255)
                QFAIL(qPrintable(QStringLiteral("HexToByte(%1, %2) = %3").arg(h).arg(l).arg(v)));
        }
}

void TestLib::load_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("reg");

    QTest::newRow("full, 3A") << FullFile("3A") << 0x3A;
    QTest::newRow("full, 3a") << FullFile("3a") << 0x3A;
    QTest::newRow("full, 0F") << FullFile("0F") << 0x0F;
    QTest::newRow("full, F0") << FullFile("F0") << 0xF0;
    QTest::newRow("full, G7") << FullFile("G7") << 0x07;
    QTest::newRow("full, zz") << FullFile("zz") << 0x00;
    QTest::newRow("1,000 bytes") << MakeImage(1000, {}, 2) << 0;
    QTest::newRow("empty") << QByteArray() << 0;
    QTest::newRow("262,143 bytes, one short of the fill") << MakeImage(qsizetype(kFillLength - 1)) << 0;
    QTest::newRow("262,400 bytes, exactly what is sent") << MakeImage(262400) << 0;
    {
        // Only the high digit is there: no handshake byte can be formed.
        QByteArray oneShort = FullFile("3A");
        oneShort.chop(1);
        QTest::newRow("524,287 bytes, one digit") << oneShort << 0;
    }
    {
        QByteArray longer = FullFile("C4");
        longer += MakeImage(1000, {}, 2);
        QTest::newRow("longer than a full file") << longer << 0xC4;
    }
    {
        QByteArray exact = FullFile("7e");
        exact += MakeImage(qsizetype(kImageCapacity - kFullFileSize), {}, 2);
        QTest::newRow("exactly the buffer") << exact << 0x7E;
    }
    {
        QByteArray tooLong = FullFile("5B");
        tooLong += MakeImage(300000, {}, 2);
        QTest::newRow("longer than the buffer") << tooLong << 0x5B;
    }
}

void TestLib::load()
{
    QFETCH(QByteArray, content);
    QFETCH(int, reg);

    const QString path = Write(QStringLiteral("load.img"), content);
    QVERIFY(!path.isEmpty());

    Image image;
    std::uint8_t nReg = 0xEE;
    const LoadResult r = Load(path, image.data(), nReg);

    QVERIFY2(r.ok, qPrintable(r.reason));
    QCOMPARE(r.fileSize, std::uint64_t(content.size()));
    const std::size_t size = static_cast<std::size_t>(content.size());
    const std::size_t expectLoaded = std::min(size, kImageCapacity);
    QCOMPARE(r.bytesLoaded, expectLoaded);
    QCOMPARE(int(nReg), reg);
    QVERIFY2(image.GuardIntact(), "the load wrote past the image buffer");

    // Byte i of the file is byte i of the image.
    QVERIFY(std::memcmp(image.data(), content.constData(), expectLoaded) == 0);
    // What the file does not reach: 'F' over the first 0x40000 bytes, 0 after.
    if (expectLoaded < kFillLength)
        QCOMPARE(image.FirstNot(expectLoaded, kFillLength, kFillByte), -1);
    const std::size_t zeroFrom = std::max(expectLoaded, kFillLength);
    QCOMPARE(image.FirstNot(zeroFrom, kImageCapacity, 0x00), -1);

    // The same content from memory gives the same result, image and byte.
    Image fromMemory(0x5A);
    std::uint8_t memReg = 0xEE;
    const LoadResult m = LoadFromMemory(reinterpret_cast<const std::uint8_t *>(content.constData()), size,
                                        fromMemory.data(), memReg);
    QVERIFY(m.ok);
    QCOMPARE(m.fileSize, r.fileSize);
    QCOMPARE(m.bytesLoaded, r.bytesLoaded);
    QCOMPARE(int(memReg), reg);
    QVERIFY(fromMemory.GuardIntact());
    QVERIFY(std::memcmp(fromMemory.data(), image.data(), kImageCapacity) == 0);
}

void TestLib::loadReplacesEarlierContent()
{
    // A buffer that held something before gets the same result as a fresh
    // one: the bytes a short file does not reach are 'F' then 0, never old.
    const QString path = Write(QStringLiteral("short.img"), MakeImage(1000));
    QVERIFY(!path.isEmpty());
    Image image(0xCC);
    std::uint8_t nReg = 0x55;
    QVERIFY(Load(path, image.data(), nReg).ok);
    QCOMPARE(int(nReg), 0);
    QCOMPARE(image.FirstNot(1000, kFillLength, kFillByte), -1);
    QCOMPARE(image.FirstNot(kFillLength, kImageCapacity, 0x00), -1);
}

void TestLib::loadRefuses_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("error"); // errno whose words the reason must be; 0: any words

    QTest::newRow("missing") << QStringLiteral("missing") << ENOENT;
    QTest::newRow("dangling symlink") << QStringLiteral("dangling") << ENOENT;
    QTest::newRow("directory") << QStringLiteral("directory") << 0;
    QTest::newRow("FIFO without writer") << QStringLiteral("fifo") << 0;
    QTest::newRow("symlink to a FIFO") << QStringLiteral("fifolink") << 0;
    QTest::newRow("endless device node") << QStringLiteral("/dev/zero") << 0;
    QTest::newRow("empty device node") << QStringLiteral("/dev/null") << 0;
    QTest::newRow("unreadable") << QStringLiteral("unreadable") << EACCES;
}

void TestLib::loadRefuses()
{
    // Each fails like a file that cannot be opened: at once (a FIFO must not
    // wait for a writer, a device node for its end), with a reason, and with
    // the image and the handshake byte left as they were.
    QFETCH(QString, kind);
    QFETCH(int, error);

    QString path = m_dir.filePath(kind + QStringLiteral(".img"));
    if (kind == QLatin1String("dangling")) {
        QVERIFY(QFile::link(m_dir.filePath(QStringLiteral("nowhere.img")), path));
    } else if (kind == QLatin1String("directory")) {
        QVERIFY(QDir().mkpath(path));
    } else if (kind == QLatin1String("fifo") || kind == QLatin1String("fifolink")) {
        path = m_dir.filePath(QStringLiteral("pipe-%1.img").arg(kind));
        QVERIFY(::mkfifo(QFile::encodeName(path).constData(), 0600) == 0);
        if (kind == QLatin1String("fifolink")) {
            const QString link = m_dir.filePath(QStringLiteral("link-to-pipe.img"));
            QVERIFY(QFile::link(path, link));
            path = link;
        }
    } else if (kind.startsWith(QLatin1String("/dev/"))) {
        path = kind;
    } else if (kind == QLatin1String("unreadable")) {
        if (::geteuid() == 0)
            QSKIP("root reads any file whatever its mode bits");
        path = Write(QStringLiteral("secret.img"), FullFile("12"));
        QVERIFY(QFile::setPermissions(path, QFileDevice::WriteOwner));
    }

    // A FIFO with no writer would block a plain open for ever.
    std::unique_ptr<FifoRescue> rescue;
    if (kind.startsWith(QLatin1String("fifo")))
        rescue = std::make_unique<FifoRescue>(path);

    Image image(0x11);
    std::uint8_t nReg = 0x22;
    QElapsedTimer clock;
    clock.start();
    const LoadResult r = Load(path, image.data(), nReg);
    const qint64 took = clock.elapsed();
    rescue.reset();
    QVERIFY2(took < 2000, "the load waited");
    QVERIFY(!r.ok);
    QVERIFY(!r.reason.isEmpty());
    if (error != 0)
        QCOMPARE(r.reason, QString::fromLocal8Bit(std::strerror(error)));
    QCOMPARE(r.bytesLoaded, std::size_t(0));
    QCOMPARE(int(nReg), 0x22);
    QCOMPARE(image.FirstNot(0, kImageCapacity, 0x11), -1);
    QVERIFY(image.GuardIntact());
}

void TestLib::readErrorFailsLoad_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("written"); // bytes the source gives before it fails
    QTest::addColumn<bool>("ok");

    // A pipe whose writer is still there fails the next read (EAGAIN) once
    // its bytes are taken: a read error after some bytes, through the very
    // loop a regular file goes through. The same pipe closed is an end.
    QTest::newRow("read fails after 1,000 bytes") << QStringLiteral("pipe") << 1000 << false;
    QTest::newRow("read fails at once") << QStringLiteral("pipe") << 0 << false;
    QTest::newRow("ends after 1,000 bytes") << QStringLiteral("closed pipe") << 1000 << true;
    // A regular file whose read fails (EIO), through the load by name.
    QTest::newRow("/proc/self/mem") << QStringLiteral("mem") << 0 << false;
}

void TestLib::readErrorFailsLoad()
{
    QFETCH(QString, kind);
    QFETCH(int, written);
    QFETCH(bool, ok);

    Image image;
    std::uint8_t nReg = 0x5A;
    LoadResult r;
    if (kind == QLatin1String("mem")) {
        r = Load(QStringLiteral("/proc/self/mem"), image.data(), nReg);
        QCOMPARE(r.reason, NativeIo::ErrorText(EIO));
    } else {
        int fds[2];
        QCOMPARE(::pipe2(fds, O_NONBLOCK | O_CLOEXEC), 0);
        const QByteArray bytes = MakeImage(written);
        QCOMPARE(::write(fds[1], bytes.constData(), size_t(bytes.size())), ssize_t(written));
        if (kind == QLatin1String("closed pipe"))
            ::close(fds[1]);
        r = LoadFrom(fds[0], image.data(), nReg);
        ::close(fds[0]);
        if (kind == QLatin1String("pipe")) {
            ::close(fds[1]);
            QCOMPARE(r.reason, NativeIo::ErrorText(EAGAIN));
            QCOMPARE(r.bytesLoaded, std::size_t(written));
        }
    }
    QCOMPARE(r.ok, ok);
    QVERIFY(image.GuardIntact());
    if (ok) {
        QCOMPARE(r.bytesLoaded, std::size_t(written));
        QCOMPARE(int(nReg), 0);
    } else {
        QVERIFY(!r.reason.isEmpty());
        QCOMPARE(int(nReg), 0x5A); // untouched
    }
}

void TestLib::loadJudgesBytesRead_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<qsizetype>("bytes"); // what the source gives
    QTest::addColumn<bool>("ok");

    // A full file of which fewer bytes can be read than its size says, as
    // when it is cut short and rewritten (a copy over it) as it loads. Its
    // handshake characters are never read: sent, it would go out padded,
    // with the handshake byte 00 and no warning.
    QTest::newRow("the read falls short of the size") << QStringLiteral("file read from byte 1,000")
                                                      << qsizetype(kFullImageSize) << false;
    // No size to compare with: the bytes read are the file.
    QTest::newRow("a pipe with a full file") << QStringLiteral("pipe") << qsizetype(kFullImageSize) << true;
    QTest::newRow("a pipe with more than an image holds")
        << QStringLiteral("pipe") << qsizetype(kImageCapacity + 1) << false;
}

// Size, handshake byte and warnings come from the bytes that were read; a
// file that read otherwise than its size said is refused, not sent.
void TestLib::loadJudgesBytesRead()
{
    QFETCH(QString, source);
    QFETCH(qsizetype, bytes);
    QFETCH(bool, ok);

    const QByteArray content = MakeImage(bytes, "3A");
    int fd = -1;
    if (source == QLatin1String("pipe")) {
        int fds[2];
        QCOMPARE(::pipe2(fds, O_CLOEXEC), 0);
        if (::fcntl(fds[1], F_SETPIPE_SZ, 1024 * 1024) < 1024 * 1024) {
            ::close(fds[0]);
            ::close(fds[1]);
            QSKIP("a pipe cannot hold an image here");
        }
        QCOMPARE(::write(fds[1], content.constData(), size_t(content.size())), ssize_t(content.size()));
        ::close(fds[1]);
        fd = fds[0];
    } else {
        const QString path = Write(QStringLiteral("cut.img"), content);
        QVERIFY(!path.isEmpty());
        fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
        QVERIFY(fd >= 0);
        QCOMPARE(::lseek(fd, 1000, SEEK_SET), off_t(1000));
    }
    Image image;
    std::uint8_t nReg = 0x5A;
    const LoadResult r = LoadFrom(fd, image.data(), nReg);
    ::close(fd);
    QVERIFY(image.GuardIntact());
    QCOMPARE(r.ok, ok);
    if (!ok) {
        QVERIFY(!r.reason.isEmpty());
        QCOMPARE(int(nReg), 0x5A); // untouched
        return;
    }
    QCOMPARE(r.fileSize, std::uint64_t(bytes));
    QCOMPARE(int(nReg), 0x3A);
    QCOMPARE(Warnings(r, image.data()), QStringList());
}

void TestLib::pinnedImage_data()
{
    QTest::addColumn<QString>("name");      // the upgrade file's, in a folder of its own
    QTest::addColumn<qsizetype>("size");
    QTest::addColumn<QByteArray>("sumFile"); // FILE.sha256: "" none; "$ ARGS": what sha256sum ARGS FILE
                                            // writes there; "dir", "dangling"; else its content, with
                                            // SUM the file's own sum and OTHER another
    QTest::addColumn<QString>("given");     // --sha256: "", "SUM" or "OTHER"
    QTest::addColumn<QString>("refusal");   // "": sent; else the headline's end, "|", a piece of the detail

    const QString name = QStringLiteral("fw.img");
    const qsizetype full = kFullImageSize;
    const QString mismatch = QStringLiteral("it is not the image pinned|");
    const QString unreadable = QStringLiteral("cannot be read|");
    QTest::newRow("nothing pinned") << name << full << QByteArray() << "" << "";
    QTest::newRow("sha256sum's own line") << name << full << QByteArray("$") << "" << "";
    QTest::newRow("sha256sum --tag") << name << full << QByteArray("$ --tag") << "" << "";
    QTest::newRow("sha256sum -b") << name << full << QByteArray("$ -b") << "" << "";
    QTest::newRow("a name sha256sum escapes") << QStringLiteral("fw\\1.img") << full << QByteArray("$") << "" << "";
    QTest::newRow("among other files, with folders, comments and CRLF")
        << name << full << QByteArray("# release 1.2\r\nOTHER  build/other.img\r\n\r\nSUM  build/fw.img\r\n")
        << "" << "";
    QTest::newRow("a sum alone") << name << full << QByteArray("SUM\n") << "" << "";
    QTest::newRow("from standard input") << name << full << QByteArray("SUM  -\n") << "" << "";
    QTest::newRow("given, and no checksum file") << name << full << QByteArray() << "SUM" << "";
    QTest::newRow("given, and the checksum file agrees") << name << full << QByteArray("$") << "SUM" << "";

    QTest::newRow("the checksum file gives another sum")
        << name << full << QByteArray("OTHER  fw.img\n") << "" << mismatch + "fw.img.sha256 expects OTHER";
    QTest::newRow("another sum given") << name << full << QByteArray() << "OTHER" << mismatch + "--sha256 expects OTHER";
    QTest::newRow("another sum given, the checksum file agrees")
        << name << full << QByteArray("$") << "OTHER" << mismatch + "--sha256 expects OTHER";
    QTest::newRow("a file longer than any image")
        << name << qsizetype(kImageCapacity + 1) << QByteArray() << "SUM" << mismatch + "longer than any image";
    QTest::newRow("it names other files only")
        << name << full << QByteArray("SUM  other.img\n") << "" << unreadable + "gives no SHA-256 for fw.img";
    QTest::newRow("an empty checksum file") << name << full << QByteArray("\n") << "" << unreadable + "gives no SHA-256";
    QTest::newRow("a line that is no sum")
        << name << full << QByteArray("SUM  fw.img\nfw.img: OK\n") << "" << unreadable + "line 2: not a line of sha256sum";
    QTest::newRow("a sum cut short")
        << name << full << QByteArray("0123abcd  fw.img\n") << "" << unreadable + "line 1: not a line";
    QTest::newRow("two sums for the file")
        << name << full << QByteArray("SUM  fw.img\nOTHER  ./fw.img\n") << ""
        << unreadable + "two different SHA-256s (lines 1 and 2)";
    QTest::newRow("a folder in its place") << name << full << QByteArray("dir") << "" << unreadable + "is a directory";
    QTest::newRow("a link to nothing")
        << name << full << QByteArray("dangling") << "" << unreadable + "No such file or directory";
}

// What the bench pins an image by is the sum of the file as a whole, as
// sha256sum prints it: given, or in FILE.sha256 beside it as sha256sum
// writes it. Another file, or a checksum file that cannot be read or does
// not speak of this file, is refused with its reason, and nothing is left
// to send.
void TestLib::pinnedImage()
{
    QFETCH(QString, name);
    QFETCH(qsizetype, size);
    QFETCH(QByteArray, sumFile);
    QFETCH(QString, given);
    QFETCH(QString, refusal);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(name);
    QVERIFY(WriteFile(path, MakeImage(size, "3A", 5)));
    // What sha256sum writes, in the folder, for a file named there or
    // (named "-") read from its standard input.
    const auto sumOf = [&dir](const QString &file, const QStringList &args = {}) {
        QProcess tool;
        tool.setWorkingDirectory(dir.path());
        if (file.startsWith(QLatin1Char('<')))
            tool.setStandardInputFile(dir.filePath(file.mid(1)));
        tool.start(QStringLiteral("sha256sum"), args + QStringList {file.startsWith(QLatin1Char('<')) ? "-" : file});
        return tool.waitForFinished(10000) && tool.exitCode() == 0 ? tool.readAllStandardOutput() : QByteArray();
    };
    const QByteArray own = sumOf(QLatin1Char('<') + name).left(64);
    QCOMPARE(own.size(), 64);
    QVERIFY(WriteFile(dir.filePath(QStringLiteral("other")), "other"));
    const QByteArray other = sumOf(QStringLiteral("<other")).left(64);
    const QString sums = path + QStringLiteral(".sha256");
    if (sumFile.startsWith('$')) {
        const QString args = QString::fromLatin1(sumFile.mid(1)).trimmed();
        const QByteArray written = sumOf(name, args.isEmpty() ? QStringList() : QStringList {args});
        QVERIFY(!written.isEmpty());
        QVERIFY(WriteFile(sums, written));
    } else if (sumFile == "dir") {
        QVERIFY(QDir().mkdir(sums));
    } else if (sumFile == "dangling") {
        QVERIFY(QFile::link(dir.filePath(QStringLiteral("gone")), sums));
    } else if (!sumFile.isEmpty()) {
        QVERIFY(WriteFile(sums, QByteArray(sumFile).replace("OTHER", other).replace("SUM", own)));
    }
    const QString pinned = given == QLatin1String("SUM") ? QString::fromLatin1(own)
                         : given == QLatin1String("OTHER") ? QString::fromLatin1(other)
                                                           : QString();
    QCOMPARE(ImagePin::ParseSum(pinned.toUpper()), pinned);

    const UpgradeLoad load = LoadUpgrade(path, pinned);
    const QString expected = QString(refusal).replace(QStringLiteral("OTHER"), QString::fromLatin1(other));
    if (expected.isEmpty()) {
        QVERIFY2(load.ok, qPrintable((QStringList {load.FailureHeadline()} + load.FailureDetail()).join(QLatin1Char('\n'))));
        QCOMPARE(load.fileSha256, QString::fromLatin1(own));
        QCOMPARE(load.pinnedBy, sumFile.isEmpty() ? QString() : sums);
        return;
    }
    QVERIFY(!load.ok);
    QVERIFY(!load.image);
    QVERIFY2(load.FailureHeadline().startsWith(QStringLiteral("Upgrade file refused: "))
                 && load.FailureHeadline().endsWith(expected.section(QLatin1Char('|'), 0, 0)),
             qPrintable(load.FailureHeadline()));
    const QString detail = load.FailureDetail().join(QLatin1Char('\n'));
    QVERIFY2(detail.contains(expected.section(QLatin1Char('|'), 1)), qPrintable(detail));
    // A sum that does not match is named beside the file's own.
    if (expected.contains(QStringLiteral("expects")))
        QVERIFY2(detail.startsWith(path + QStringLiteral(": the file's SHA-256 is ") + QString::fromLatin1(own)),
                 qPrintable(detail));
}

void TestLib::warnings_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QStringList>("expected"); // a piece of each warning, in order
    QTest::addColumn<QByteArray>("digits");    // the handshake characters --inspect shows

    const QString size = QStringLiteral("the upgrade file is %1, not 524288");
    const QString none = QStringLiteral(": it has no handshake characters and the handshake byte is 00");
    QTest::newRow("full, 3A") << FullFile("3A") << QStringList() << QByteArray("3A");
    QTest::newRow("full, lower-case 3a") << FullFile("3a") << QStringList() << QByteArray("3a");
    QTest::newRow("full, G7") << FullFile("G7")
                              << QStringList{QStringLiteral("(bytes 524286 and 524287 of the file: 47 37 in hex) "
                                                            "are not both hex digits; the handshake byte is 07")}
                              << QByteArray("G7");
    QTest::newRow("full, NUL NUL") << MakeImage(kFullImageSize, QByteArray("\0\0", 2))
                                   << QStringList{QStringLiteral("00 00 in hex")} << QByteArray("\0\0", 2);
    QTest::newRow("empty") << QByteArray() << QStringList{size.arg("0 bytes") + none} << QByteArray();
    QTest::newRow("1 byte") << QByteArray("x") << QStringList{size.arg("1 byte") + none} << QByteArray();
    {
        QByteArray longer = FullFile("C4");
        longer += MakeImage(10);
        QTest::newRow("10 bytes too long") << longer << QStringList{size.arg("524298 bytes")} << QByteArray("C4");
    }
    {
        QByteArray longer = FullFile("z4");
        longer += MakeImage(1);
        QTest::newRow("too long, bad digit") << longer
                                             << QStringList{size.arg("524289 bytes"), QStringLiteral("7A 34 in hex")}
                                             << QByteArray("z4");
    }
}

void TestLib::warnings()
{
    QFETCH(QByteArray, content);
    QFETCH(QStringList, expected);
    QFETCH(QByteArray, digits);

    const QString path = Write(QStringLiteral("warn.img"), content);
    QVERIFY(!path.isEmpty());
    Image image;
    std::uint8_t nReg = 0;
    const LoadResult r = Load(path, image.data(), nReg);
    QVERIFY(r.ok);
    const QStringList got = Warnings(r, image.data());
    QCOMPARE(got.size(), expected.size());
    for (qsizetype i = 0; i < got.size(); ++i)
        QVERIFY2(got[i].contains(expected[i]), qPrintable(got[i]));
    QCOMPARE(HandshakeDigits(r, image.data()), digits);

    // The fingerprint covers exactly what goes out: the first 262,400 bytes.
    const QByteArray sent(reinterpret_cast<const char *>(image.data()), 128 * 2050);
    QCOMPARE(SentSha256(image.data()),
             QString::fromLatin1(QCryptographicHash::hash(sent, QCryptographicHash::Sha256).toHex()));
}

void TestLib::nameBytesSurvive_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("utf8");

    QTest::newRow("ASCII") << QByteArray("/dev/ttyUSB0") << true;
    QTest::newRow("two- and three-byte UTF-8") << QByteArray("/tmp/caf\xc3\xa9-\xe2\x82\xac.img") << true;
    QTest::newRow("four-byte UTF-8") << QByteArray("\xf0\x9f\x8e\xb5.img") << true;
    QTest::newRow("Latin-1 byte") << QByteArray("/tmp/caf\xe9.img") << false;
    QTest::newRow("lone FF and FE") << QByteArray("\xff\xfe") << false;
    QTest::newRow("cut-off sequence at the end") << QByteArray("a\xe2\x82") << false;
    QTest::newRow("overlong slash") << QByteArray("a\xc0\xaf" "b") << false;
    QTest::newRow("encoded surrogate") << QByteArray("\xed\xa0\x80") << false;
    QTest::newRow("past U+10FFFF") << QByteArray("\xf4\x90\x80\x80") << false;
    QTest::newRow("bytes that look like an escape") << QByteArray("\xed\xb2\x80\x80") << false;
    QTest::newRow("stray byte next to a four-byte character")
        << QByteArray("\xf0\x9f\x8e\xb5\x80\xf0\x9f\x8e\xb5") << false;
    QByteArray all;
    for (int b = 1; b < 256; ++b)
        all.append(static_cast<char>(b));
    QTest::newRow("every byte but NUL") << all << false;
}

void TestLib::nameBytesSurvive()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, utf8);
    const QString name = NativeIo::DecodeName(bytes);
    QCOMPARE(NativeIo::EncodeName(name), bytes);
    if (utf8)
        QCOMPARE(name, QString::fromUtf8(bytes));
    // What QFile would make of it: the same for UTF-8, lossy otherwise.
    QCOMPARE(QFile::encodeName(QFile::decodeName(bytes)) == bytes, utf8);
}

void TestLib::namesInJson_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text"); // what the field holds
    QTest::addColumn<bool>("hex");     // whether the exact bytes come beside it

    QTest::newRow("ASCII") << QByteArray("/srv/fw.img") << QStringLiteral("/srv/fw.img") << false;
    QTest::newRow("UTF-8") << QByteArray("/srv/caf\xc3\xa9-\xf0\x9f\x8e\xb5.img")
                           << QStringLiteral("/srv/caf\u00e9-\U0001f3b5.img") << false;
    QTest::newRow("Latin-1 byte") << QByteArray("/srv/fw\xff.img") << QStringLiteral("/srv/fw\ufffd.img") << true;
    QTest::newRow("another byte, the same text") << QByteArray("/srv/fw\xfe.img")
                                                 << QStringLiteral("/srv/fw\ufffd.img") << true;
    QTest::newRow("bytes that look like an escape") << QByteArray("a\xed\xb2\x80") << QStringLiteral("a\ufffd\ufffd\ufffd")
                                                    << true;
}

// JSON holds valid Unicode only (a stray surrogate is refused by strict
// decoders), so a name that is not UTF-8 is shown with U+FFFD, and its
// exact bytes come beside it: names that differ in such a byte stay apart.
void TestLib::namesInJson()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QFETCH(bool, hex);
    QJsonObject object;
    NativeIo::PutName(object, QStringLiteral("file"), NativeIo::DecodeName(bytes));
    QCOMPARE(object.value(QStringLiteral("file")).toString(), text);
    QVERIFY(QStringView(object.value(QStringLiteral("file")).toString()).isValidUtf16());
    QCOMPARE(object.contains(QStringLiteral("file_hex")), hex);
    if (hex)
        QCOMPARE(object.value(QStringLiteral("file_hex")).toString().toLatin1(), bytes.toHex());
    QCOMPARE(object.size(), hex ? 2 : 1);
}

void TestLib::absolutePathKeepsBytes_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QByteArray>("under"); // the part after the working folder; empty: name as it is

    QTest::newRow("relative, not UTF-8") << QByteArray("fw\xff.img") << QByteArray("/fw\xff.img");
    QTest::newRow("dot steps") << QByteArray("./a/../fw\xfe.img") << QByteArray("/fw\xfe.img");
    QTest::newRow("absolute, not UTF-8") << QByteArray("/srv/images/\xe9.img") << QByteArray();
}

// The upgrade file's path for the events and the history, byte for byte,
// as QFileInfo would not keep it.
void TestLib::absolutePathKeepsBytes()
{
    QFETCH(QByteArray, name);
    QFETCH(QByteArray, under);
    const QByteArray expected = under.isEmpty() ? name : QFile::encodeName(QDir::currentPath()) + under;
    QCOMPARE(NativeIo::EncodeName(NativeIo::AbsolutePath(NativeIo::DecodeName(name))), expected);
}

void TestLib::terminalSafe_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QByteArray>("asGiven"); // the bytes of a line for the terminal, names as given

    const auto row = [](const char *what, const QString &text, const char *shown, const char *asGiven = nullptr) {
        QTest::newRow(what) << text << QString::fromUtf8(shown) << QByteArray(asGiven ? asGiven : shown);
    };
    row("a plain name", QStringLiteral("ModemManager"), "ModemManager");
    row("title and screen clear", QStringLiteral("\x1b]0;owned\x07\x1b[2J"), "\\x1b]0;owned\\x07\\x1b[2J");
    row("a fake result line", QStringLiteral("\x1b[2J\x1b[31mQuorvel upgrade OK"),
        "\\x1b[2J\\x1b[31mQuorvel upgrade OK");
    row("line breaks and tab", QStringLiteral("a\nb\rc\td"), "a\\x0ab\\x0dc\\x09d");
    row("NUL", QString(QChar(0)) + QStringLiteral("x"), "\\x00x");
    row("DEL", QStringLiteral("a\x7f"), "a\\x7f");
    row("C1 CSI as a character", QStringLiteral("a\u009b2J"), "a\\x9b2J");
    row("C1 NEL", QStringLiteral("a\u0085b"), "a\\x85b");
    row("a byte that is not UTF-8", NativeIo::DecodeName("a\x9b" "2J"), "a\\x9b2J");
    row("a Latin-1 name", NativeIo::DecodeName("mise-\xe0-jour\xa0\xff"), "mise-\\xe0-jour\\xa0\\xff",
        "mise-\xe0-jour\xa0\xff");
    row("a Latin-1 name with C1 bytes", NativeIo::DecodeName("caf\xe9-\x85\x9f"), "caf\\xe9-\\x85\\x9f",
        "caf\xe9-\\x85\\x9f");
    row("bytes that are not UTF-8 after a character beyond 16 bits",
        NativeIo::DecodeName("\xf0\x9f\x8e\xb5\x9b\xe9"), "\U0001f3b5\\x9b\\xe9", "\xf0\x9f\x8e\xb5\\x9b\xe9");
    row("a stray surrogate", QString(QChar(0xD800)), "\\ud800");
    row("letters, symbols and emoji stay", QStringLiteral("Prolific\u2122 caf\u00e9 \U0001f3b5"),
        "Prolific\u2122 caf\u00e9 \U0001f3b5");
    row("udev's own escapes stay", QStringLiteral("usb-Prolific\\x20Technology"), "usb-Prolific\\x20Technology");
}

// Outside names reach a terminal as one line of visible characters.
void TestLib::terminalSafe()
{
    QFETCH(QString, text);
    QFETCH(QString, shown);
    QFETCH(QByteArray, asGiven);
    QCOMPARE(NativeIo::EncodeName(TerminalText::SafeAsGiven(text)), asGiven);
    const QString safe = TerminalText::Safe(text);
    QCOMPARE(safe, shown);
    for (const QChar c : safe)
        QVERIFY2(c.unicode() >= 0x20 && c.unicode() != 0x7f && (c.unicode() < 0x80 || c.unicode() > 0x9f),
                 qPrintable(safe));
    QVERIFY(QStringView(safe).isValidUtf16());
}

void TestLib::terminalColumns_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("columns");
    QTest::addColumn<QString>("firstThree"); // the start, and the end, that take at most three columns
    QTest::addColumn<QString>("lastThree");
    QTest::newRow("ASCII") << QStringLiteral("ttyUSB0") << 7 << QStringLiteral("tty") << QStringLiteral("SB0");
    QTest::newRow("Japanese, two columns a letter")
        << QStringLiteral("\u30dd\u30fc\u30c8") << 6 << QStringLiteral("\u30dd") << QStringLiteral("\u30c8");
    QTest::newRow("Chinese between Latin")
        << QStringLiteral("COM1 \u7aef\u53e3") << 9 << QStringLiteral("COM") << QStringLiteral("\u53e3");
    QTest::newRow("full-width parentheses, half-width katakana")
        << QStringLiteral("\uff08\uff71\uff09") << 5 << QStringLiteral("\uff08\uff71") << QStringLiteral("\uff71\uff09");
    QTest::newRow("a combining accent takes none")
        << QStringLiteral("cafe\u0301s") << 5 << QStringLiteral("caf") << QStringLiteral("fe\u0301s");
    QTest::newRow("an emoji beyond 16 bits")
        << QStringLiteral("a\U0001f3b5b") << 4 << QStringLiteral("a\U0001f3b5") << QStringLiteral("\U0001f3b5b");
}

// How far a text reaches in a terminal, for tables that line up and lines
// redrawn in place that must not wrap.
void TestLib::terminalColumns()
{
    QFETCH(QString, text);
    QFETCH(int, columns);
    QFETCH(QString, firstThree);
    QFETCH(QString, lastThree);
    QCOMPARE(TerminalText::Columns(text), qsizetype(columns));
    QCOMPARE(TerminalText::LeftColumns(text, 3), firstThree);
    QCOMPARE(TerminalText::RightColumns(text, 3), lastThree);
    QCOMPARE(TerminalText::LeftColumns(text, columns), text);
    QCOMPARE(TerminalText::Columns(TerminalText::PadColumns(text, 12)), qsizetype(std::max(columns, 12)));
}

void TestLib::jsonShownSafe_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("C1 CSI") << QStringLiteral("a\u009b2J");
    QTest::newRow("DEL and every C1") << QStringLiteral("\x7f\u0080\u0085\u009f");
    QTest::newRow("letters whose UTF-8 is near") << QStringLiteral("\u00c2\u0080 caf\u00e9 \u0100 \u00a0");
    QTest::newRow("ESC, which JSON escapes itself") << QStringLiteral("\x1b]0;owned\a");
}

// JSON for a terminal carries no control a terminal obeys, and reads back
// as the very same text.
void TestLib::jsonShownSafe()
{
    QFETCH(QString, text);
    const QByteArray json =
        TerminalText::SafeJson(QJsonDocument(QJsonObject {{QStringLiteral("t"), text}}).toJson(QJsonDocument::Compact));
    for (qsizetype i = 0; i < json.size(); ++i) {
        const auto byte = static_cast<unsigned char>(json.at(i));
        QVERIFY2(byte >= 0x20 && byte != 0x7f, json.constData());
        if (byte == 0xc2 && i + 1 < json.size())
            QVERIFY2(static_cast<unsigned char>(json.at(i + 1)) >= 0xa0, json.constData());
    }
    QJsonParseError error {};
    const QJsonDocument back = QJsonDocument::fromJson(json, &error);
    QCOMPARE(error.error, QJsonParseError::NoError);
    QCOMPARE(back.object().value(QStringLiteral("t")).toString(), text);
}

void TestLib::comTextsRaw_data()
{
    QTest::addColumn<ComTarget>("com");
    QTest::addColumn<QString>("raw"); // the outside text, as every text about it names it

    PortListing adapter;
    adapter.device = QStringLiteral("/dev/ttyUSB0");
    adapter.vendorId = 0x0403;
    adapter.productId = 0x6001;
    adapter.product = QStringLiteral("FT232R\x1b]0;owned\a");
    adapter.manufacturer = QStringLiteral("FTDI\u009b2J");
    adapter.serialNumber = QStringLiteral("A1\x1b[2J");
    ComTarget there;
    there.source = ComTarget::Source::Adapter;
    there.origin = adapter.Identity();
    there.target = adapter.device;
    there.port = adapter;
    there.exists = true;
    QTest::newRow("an adapter that is there") << there << QStringLiteral("FT232R\x1b]0;owned\a, FTDI\u009b2J");

    // What the settings file says (anyone may write it) comes back as it is.
    ComTarget kept;
    kept.origin = QStringLiteral("by-id:usb-FTDI_\x1b[2J");
    kept.keptFor = QStringLiteral("FT232R\x1b]0;owned\a, FTDI");
    QTest::newRow("the label kept for an adapter that is gone")
        << kept << QStringLiteral("FT232R\x1b]0;owned\a, FTDI");

    ComTarget set;
    set.source = ComTarget::Source::Variable;
    set.origin = QStringLiteral("PELAGOR_COM1");
    set.target = QStringLiteral("/tmp/quorvel\x1b[2J");
    QTest::newRow("a path set by hand") << set << QStringLiteral("/tmp/quorvel\x1b[2J");
    // Bytes that are not UTF-8 stay those bytes.
    set.target = NativeIo::DecodeName("/tmp/caf\xe9");
    QTest::newRow("a path set by hand in Latin-1") << set << NativeIo::DecodeName("/tmp/caf\xe9");
}

// Text that the adapter, the settings file or a variable chose reaches
// every text the engine words about a COM as it is: each front end makes it
// safe where it shows it, and JSON and the state file keep it exact.
void TestLib::comTextsRaw()
{
    QFETCH(ComTarget, com);
    QFETCH(QString, raw);
    ComTarget other = com;
    other.index = 1;
    ComTarget nowhere;
    nowhere.index = 2;
    const QStringList texts {com.Description(), com.SourceText(), UpgradeJob::ComLabel(com),
                             ComPorts::NowhereReason(com.LeadsSomewhere() ? nowhere : com, {com, other, nowhere})};
    bool named = false;
    for (const QString &text : texts)
        named = named || text.contains(raw);
    QVERIFY2(named, qPrintable(texts.join(QLatin1Char('\n'))));
}

void TestLib::namesWithPlaceholders_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("a file") << UserText::FileLine(QStringLiteral("up%1%2.img"), 524288, QStringLiteral("3A"))
                            << QStringLiteral("Upgrade file up%1%2.img: 524288 bytes, handshake byte 3A");
    QTest::newRow("a file, several ports")
        << UserText::FileLineForPorts(QStringLiteral("%3.img"), 1, QStringLiteral("00"), 2)
        << QStringLiteral("Upgrade file %3.img: 1 bytes, handshake byte 00; 2 ports");
    QTest::newRow("a holder") << UserText::Holder(QStringLiteral("cat%1"), 42) << QStringLiteral("cat%1 (pid 42)");
    QTest::newRow("a port of several") << UserText::PortOfSeveral(QStringLiteral("Dual %1%2"), 1)
                                       << QStringLiteral("Dual %1%2, interface 1");
}

// A name that holds "%1" is a name: the numbers after it go where the
// sentence has them.
void TestLib::namesWithPlaceholders()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(text, expected);
}

void TestLib::parseSettings_data()
{
    using P = PortSettings::Parity;
    using S = PortSettings::StopBits;
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<int>("baud");
    QTest::addColumn<int>("parity");
    QTest::addColumn<int>("dataBits");
    QTest::addColumn<int>("stopBits");

    auto good = [](const char *name, const char *text, int baud, P p, int data, S stop) {
        QTest::newRow(name) << QByteArray(text) << true << baud << int(p) << data << int(stop);
    };
    auto bad = [](const char *name, const char *text) {
        QTest::newRow(name) << QByteArray(text) << false << 0 << 0 << 0 << 0;
    };

    good("transfer's own", "115200,n,8,2", 115200, P::None, 8, S::Two);
    good("even 7 1", "9600,e,7,1", 9600, P::Even, 7, S::One);
    good("odd 5 1.5", "300,o,5,1.5", 300, P::Odd, 5, S::OneAndHalf);
    good("mark 6 2", "19200,m,6,2", 19200, P::Mark, 6, S::Two);
    good("space 8 1", "1200,s,8,1", 1200, P::Space, 8, S::One);
    good("upper-case parity", "57600,N,8,1", 57600, P::None, 8, S::One);
    good("upper-case even", "4800,E,8,1", 4800, P::Even, 8, S::One);

    bad("empty", "");
    bad("three fields", "115200,n,8");
    bad("five fields", "115200,n,8,2,x");
    bad("unknown parity", "115200,x,8,2");
    bad("parity word", "115200,none,8,2");
    bad("empty parity", "115200,,8,2");
    bad("data 9", "115200,n,9,2");
    bad("data 4", "115200,n,4,2");
    bad("data 88", "115200,n,88,2");
    bad("stop 3", "115200,n,8,3");
    bad("stop 1.0", "115200,n,8,1.0");
    bad("stop 0", "115200,n,8,0");
    bad("baud not a number", "fast,n,8,2");
    bad("baud zero", "0,n,8,2");
    bad("baud negative", "-9600,n,8,2");
    bad("baud with plus", "+9600,n,8,2");
    bad("baud too large", "99999999999,n,8,2");
    bad("semicolons", "115200;n;8;2");
}

void TestLib::parseSettings()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, valid);

    const std::optional<PortSettings> s = PortSettings::Parse(text);
    QCOMPARE(s.has_value(), valid);
    if (!valid)
        return;
    QFETCH(int, baud);
    QFETCH(int, parity);
    QFETCH(int, dataBits);
    QFETCH(int, stopBits);
    QCOMPARE(s->baud, baud);
    QCOMPARE(int(s->parity), parity);
    QCOMPARE(s->dataBits, dataBits);
    QCOMPARE(int(s->stopBits), stopBits);
}

void TestLib::systemPath_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("path");

    QTest::newRow("bare name") << "ttyS0" << "/dev/ttyS0";
    // Only a name without a folder is under /dev; any other path is one
    // from the working folder, as everywhere else.
    QTest::newRow("relative path with a folder") << "q/dev0" << "q/dev0";
    QTest::newRow("absolute") << "/dev/ttyUSB0" << "/dev/ttyUSB0";
    QTest::newRow("relative ./") << "./quorvel" << "./quorvel";
    QTest::newRow("relative ../") << "../quorvel" << "../quorvel";
}

void TestLib::systemPath()
{
    QFETCH(QString, name);
    QFETCH(QString, path);
    QCOMPARE(PortNames::SystemPath(name), path);
}

// A stop signal reaches the event loop; one that the caller ignored stays
// ignored; afterwards every signal has the action it had before, the
// caller's own handler included.
void TestLib::stopSignals()
{
    struct sigaction saved[3] {};
    const int sigs[3] = {SIGINT, SIGTERM, SIGQUIT};
    for (int i = 0; i < 3; ++i)
        ::sigaction(sigs[i], nullptr, &saved[i]);
    const auto restore = qScopeGuard([&] {
        for (int i = 0; i < 3; ++i)
            ::sigaction(sigs[i], &saved[i], nullptr);
    });
    // As a caller may start the program: SIGINT ignored, SIGQUIT with a
    // handler (of a program that calls this in-process), SIGTERM as it comes.
    std::signal(SIGINT, SIG_IGN);
    std::signal(SIGQUIT, CallerHandler);
    std::signal(SIGTERM, SIG_DFL);
    {
        CStopSignals stop;
        QVERIFY(stop.IsActive());
        QSignalSpy received(&stop, &CStopSignals::received);
        ::raise(SIGINT);
        ::raise(SIGTERM);
        QVERIFY(received.wait(2000));
        QTest::qWait(50);
        QCOMPARE(received.size(), 1);
        QCOMPARE(received.first().first().toInt(), SIGTERM);
        QCOMPARE(stop.First(), SIGTERM);
        QVERIFY(HandlerOf(SIGINT) == SIG_IGN);
        QVERIFY(HandlerOf(SIGQUIT) != CallerHandler);
    }
    QVERIFY(HandlerOf(SIGINT) == SIG_IGN);
    QVERIFY(HandlerOf(SIGTERM) == SIG_DFL);
    QVERIFY(HandlerOf(SIGQUIT) == CallerHandler);
    QCOMPARE(int(g_callerHandlerRan), 0);
}

// A stop signal that came while no event loop ran to read it is not lost:
// Release() reads it, once the signals' earlier actions are back.
void TestLib::stopSignalReadAtTheEnd()
{
    struct sigaction saved {};
    ::sigaction(SIGTERM, nullptr, &saved);
    const auto restore = qScopeGuard([&] { ::sigaction(SIGTERM, &saved, nullptr); });
    std::signal(SIGTERM, CallerHandler);
    CStopSignals stop;
    QVERIFY(stop.IsActive());
    QSignalSpy received(&stop, &CStopSignals::received);
    ::raise(SIGTERM);
    QCOMPARE(stop.First(), 0);
    QCOMPARE(stop.Release(), SIGTERM);
    QCOMPARE(stop.First(), SIGTERM);
    QCOMPARE(received.size(), 1);
    QVERIFY(HandlerOf(SIGTERM) == CallerHandler);
    QCOMPARE(int(g_callerHandlerRan), 0);
}

QTEST_GUILESS_MAIN(TestLib)
#include "tst_lib.moc"
