// Every seed of the fuzz harnesses and every input that once broke one,
// replayed through the same harness code in the ordinary and the sanitizer
// builds. An input that breaks an invariant aborts with the invariant's
// text; the test's name and row say which file it was.

#include "fuzzsupport.h"

#include <QDir>
#include <QFile>
#include <QTest>

using Harness = int (*)(const std::uint8_t *, std::size_t);

class TestFuzzReplay : public QObject
{
    Q_OBJECT

private slots:
    void replay_data();
    void replay();
};

void TestFuzzReplay::replay_data()
{
    QTest::addColumn<QString>("harness");
    QTest::addColumn<QString>("path");
    const QStringList harnesses {QStringLiteral("upgradefile"), QStringLiteral("uart"),
                                 QStringLiteral("transfer")};
    int seeds = 0;
    for (const QString &root : {QStringLiteral(PELAGOR_FUZZ_CORPUS), QStringLiteral(PELAGOR_FUZZ_REGRESSIONS)}) {
        for (const QString &harness : harnesses) {
            const QDir dir(root + QLatin1Char('/') + harness);
            for (const QFileInfo &file : dir.entryInfoList(QDir::Files, QDir::Name)) {
                QTest::addRow("%s/%s", qPrintable(harness), qPrintable(file.fileName()))
                    << harness << file.filePath();
                if (root == QLatin1String(PELAGOR_FUZZ_CORPUS))
                    ++seeds;
            }
        }
    }
    QVERIFY2(seeds > 0, "no seed corpus found under " PELAGOR_FUZZ_CORPUS);
}

void TestFuzzReplay::replay()
{
    QFETCH(QString, harness);
    QFETCH(QString, path);
    QFile file(path);
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path));
    const QByteArray input = file.readAll();
    const Harness run = harness == QLatin1String("upgradefile") ? FuzzUpgradeFile
        : harness == QLatin1String("uart")                      ? FuzzUart
                                                                : FuzzTransfer;
    // The harness returns 0 whatever happens, as libFuzzer wants; a broken
    // invariant aborts in Fuzz::Fail, which fails this row by name.
    run(reinterpret_cast<const std::uint8_t *>(input.constData()), static_cast<std::size_t>(input.size()));
}

QTEST_GUILESS_MAIN(TestFuzzReplay)
#include "tst_fuzzreplay.moc"
