// pelagor-cli in the owner's language: its help follows the locale the
// environment asks for (C is English, whatever LANGUAGE says), and what it
// writes for programs (JSON) is the same in every language.

#include "programs.h"
#include "testimage.h"

#include "core/translation.h"
#include "core/upgradehistory.h"
#include "core/usertext.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <cstring>

namespace {

// The environment of the test, with the locale's variables as given
// ("LANGUAGE=de", "LC_ALL=C") and no others of them.
QProcessEnvironment WithLocale(const QStringList &variables)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
        env.remove(QString::fromLatin1(name));
    for (const QString &variable : variables)
        env.insert(variable.section(QLatin1Char('='), 0, 0), variable.section(QLatin1Char('='), 1));
    return env;
}

QString FirstLine(const QByteArray &out)
{
    return QString::fromUtf8(out).section(QLatin1Char('\n'), 0, 0);
}

QString Built(const QString &file)
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/../share/pelagor/translations/") + file;
}

} // namespace

class TestCliLanguages : public QObject
{
    Q_OBJECT

private slots:
    void helpFollowsTheLocale_data();
    void helpFollowsTheLocale();
    void jsonSameInEveryLanguage_data();
    void jsonSameInEveryLanguage();
    void untranslatedScope();
};

void TestCliLanguages::helpFollowsTheLocale_data()
{
    QTest::addColumn<QStringList>("locale");
    QTest::addColumn<QString>("first");
    const QString german = QStringLiteral("Aufruf: pelagor-cli [Optionen] DATEI.img");
    const QString english = QStringLiteral("usage: pelagor-cli [options] FILE.img");
    QTest::newRow("LANGUAGE=de") << QStringList {"LANG=en_US.UTF-8", "LANGUAGE=de"} << german;
    QTest::newRow("LANG=de_DE") << QStringList {"LANG=de_DE.UTF-8"} << german;
    QTest::newRow("LANGUAGE=fr:de") << QStringList {"LANG=en_US.UTF-8", "LANGUAGE=fr:de"} << german;
    QTest::newRow("LANGUAGE=en:de") << QStringList {"LANG=en_US.UTF-8", "LANGUAGE=en:de"} << english;
    // C or POSIX in the first of LC_ALL, LC_MESSAGES and LANG that is set
    // is English, even where LANGUAGE names another.
    QTest::newRow("LC_ALL=C") << QStringList {"LANG=de_DE.UTF-8", "LC_ALL=C", "LANGUAGE=de"} << english;
    QTest::newRow("LC_MESSAGES=POSIX") << QStringList {"LANG=de_DE.UTF-8", "LC_MESSAGES=POSIX", "LANGUAGE=de"}
                                       << english;
    QTest::newRow("LANG=C.UTF-8") << QStringList {"LANG=C.UTF-8", "LANGUAGE=de"} << english;
    QTest::newRow("LC_ALL first") << QStringList {"LC_ALL=de_DE.UTF-8", "LANG=C", "LANGUAGE=de"} << german;
    QTest::newRow("empty LC_ALL") << QStringList {"LC_ALL=", "LANG=C", "LANGUAGE=de"} << english;
}

void TestCliLanguages::helpFollowsTheLocale()
{
    QFETCH(QStringList, locale);
    QFETCH(QString, first);
    const CliResult help = RunCli({QStringLiteral("--help")}, 10000, WithLocale(locale));
    QCOMPARE(help.exitCode, 0);
    QCOMPARE(FirstLine(help.out), first);
}

void TestCliLanguages::jsonSameInEveryLanguage_data()
{
    QTest::addColumn<QStringList>("args");
    // A transfer whose device never answers (a result that no timing
    // changes: every prompt runs out), and one whose file warns and whose
    // port cannot be opened (the system's own error text in its detail).
    QTest::newRow("transfer") << QStringList {"--tick-ms", "0"};
    QTest::newRow("no port") << QStringList {"-p", "/dev/pelagor-no-such-port"};
    QTest::newRow("ports") << QStringList {"--list-ports"};
}

// The same run in German, under C and in the pseudo-translation writes the
// same bytes, but for the times it took.
void TestCliLanguages::jsonSameInEveryLanguage()
{
    QFETCH(QStringList, args);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    CSimProcess sim;
    QStringList run = args;
    if (QTest::currentDataTag() == QLatin1String("transfer")) {
        QVERIFY(sim.Start({QStringLiteral("--serve"), QStringLiteral("--no-start")}));
        run << QStringLiteral("-p") << sim.Device();
    }
    if (!run.contains(QStringLiteral("--list-ports"))) {
        const QString file = dir.filePath(QStringLiteral("short.img"));
        QVERIFY(WriteFile(file, MakeImage(1000)));
        run << QStringLiteral("--no-history") << file;
    }
    run.prepend(QStringLiteral("--json"));
    // Times, the one thing that differs from run to run: "seconds",
    // "wait_seconds", ...
    static const QRegularExpression seconds(QStringLiteral("(\"[a-z_]*seconds\"):[0-9.e+-]+"));
    QByteArray first;
    for (const QStringList &locale : {QStringList {"LANG=en_US.UTF-8", "LANGUAGE=de"},
                                      QStringList {"LANG=de_DE.UTF-8", "LC_ALL=C", "LANGUAGE=de"},
                                      QStringList {"LANG=en_US.UTF-8", "LANGUAGE=qps"}}) {
        const CliResult result = RunCli(run, 30000, WithLocale(locale));
        QVERIFY(result.finished);
        const QByteArray out = QString::fromUtf8(result.out).replace(seconds, QStringLiteral("\\1:0")).toUtf8();
        QVERIFY2(!out.isEmpty(), result.err.constData());
        if (first.isEmpty())
            first = out;
        // Line by line, so that a difference shows whole.
        QCOMPARE(out.split('\n'), first.split('\n'));
    }
    // Worded texts were there to tell the languages apart.
    QVERIFY(first.contains("\"text\"") || first.contains("\"description\""));
}

// In a process that shows German, machine output is worded in English,
// plural forms and the system's error texts included, on the thread that
// asks for it; the scopes nest.
void TestCliLanguages::untranslatedScope()
{
    QVERIFY(Translation::InstallFile(Built(QStringLiteral("pelagor_de.qm"))));
    const QString german = UserText::PowerOn();
    QVERIFY(german != QStringLiteral("Please turn device power ON....."));
    {
        const Translation::Untranslated english;
        QCOMPARE(UserText::PowerOn(), QStringLiteral("Please turn device power ON....."));
        {
            const Translation::Untranslated again;
            QVERIFY(UserText::FileWrongSize(7, 524288, false).startsWith(QStringLiteral("the upgrade file is 7 bytes")));
        }
        QCOMPARE(UserText::FileWrongSize(1, 524288, false), QStringLiteral("the upgrade file is 1 byte, not 524288"));
        QCOMPARE(QString::fromLocal8Bit(std::strerror(ENOENT)), QStringLiteral("No such file or directory"));
    }
    QCOMPARE(UserText::PowerOn(), german);
    // The system journal's message, which sites gather and search.
    UpgradeHistory::Entry entry;
    entry.port = QStringLiteral("COM2");
    entry.outcome.cause = TransferCause::NoStartByte;
    QByteArray message;
    for (const SystemJournal::Field &field : UpgradeHistory::JournalEntry(entry)) {
        if (field.name == QByteArrayLiteral("MESSAGE"))
            message = field.value;
    }
    QVERIFY2(message.startsWith("Quorvel upgrade failed on COM2: no start byte"), message.constData());
    // English is the source, with its plural forms, where no translation
    // is installed at all.
    Translation::InstallFile(Built(QStringLiteral("pelagor_en.qm")));
    QCOMPARE(UserText::RunResult(1, {}), QStringLiteral("Quorvel upgrade OK on all 1 device"));
}

QTEST_GUILESS_MAIN(TestCliLanguages)
#include "tst_cli_languages.moc"
