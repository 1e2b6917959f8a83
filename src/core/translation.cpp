#include "core/translation.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QTranslator>

#include <clocale>
#include <locale.h>
#include <memory>

namespace {

const QString kProgramPrefix = QStringLiteral("pelagor_");
const QString kQtPrefix = QStringLiteral("qtbase_");

thread_local int t_untranslated = 0;
// The thread's locale before the outermost Untranslated took it over.
thread_local locale_t t_before = nullptr;

// The process's locale with the system's messages (strerror()'s texts,
// which Qt's error strings are) in English: what an Untranslated thread uses.
locale_t EnglishMessages()
{
    static const locale_t english = [] {
        const locale_t base = duplocale(LC_GLOBAL_LOCALE);
        const locale_t made = base ? newlocale(LC_MESSAGES_MASK, "C", base) : nullptr;
        if (!made && base)
            freelocale(base);
        return made;
    }();
    return english;
}

// What Install() put in place, so that the next call takes it away.
struct Installed {
    QList<QPointer<QTranslator>> translators;
};

Installed &Current()
{
    static Installed installed;
    return installed;
}

// English's own plural forms, for Untranslated: loaded once, never
// installed, so that it answers however the installed one would.
const QTranslator *English()
{
    static const std::unique_ptr<QTranslator> english = [] {
        auto translator = std::make_unique<QTranslator>();
        for (const QString &folder : Translation::Folders()) {
            if (translator->load(kProgramPrefix + QStringLiteral("en"), folder))
                break;
        }
        return translator;
    }();
    return english.get();
}

// What QCoreApplication::translate() does with a count: %n is the number,
// %Ln the number written as the locale writes it.
QString FillCount(QString text, int n)
{
    text.replace(QLatin1String("%Ln"), QLocale().toString(n));
    text.replace(QLatin1String("%n"), QString::number(n));
    return text;
}

void Uninstall()
{
    for (const QPointer<QTranslator> &translator : std::as_const(Current().translators)) {
        if (translator) {
            QCoreApplication::removeTranslator(translator);
            delete translator.data();
        }
    }
    Current().translators.clear();
}

// The translator of file, or null when it cannot be loaded.
QTranslator *Load(const QString &file, const QString &folder = QString())
{
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(file, folder))
        return nullptr;
    return translator.release();
}

void Add(QTranslator *translator)
{
    if (!translator)
        return;
    // The application deletes it with itself if nobody else does first.
    translator->setParent(QCoreApplication::instance());
    QCoreApplication::installTranslator(translator);
    Current().translators.append(translator);
}

// The C locale by name: "C", "POSIX", and C with a character set ("C.UTF-8").
bool IsCLocale(const QByteArray &name)
{
    return name == "C" || name == "POSIX" || name.startsWith("C.");
}

} // namespace

namespace Translation {

bool CLocaleAsked()
{
    for (const char *variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QByteArray value = qgetenv(variable);
        if (!value.isEmpty())
            return IsCLocale(value);
    }
    return false;
}

QStringList WantedLanguages()
{
    if (CLocaleAsked())
        return {QStringLiteral("en")};
    QStringList wanted;
    for (QString language : QLocale::system().uiLanguages()) {
        language.replace(QLatin1Char('-'), QLatin1Char('_'));
        // "de_DE" falls back to "de", but only after the languages the
        // user put before it have had their turn at their own country.
        if (!wanted.contains(language))
            wanted << language;
        const QString bare = language.section(QLatin1Char('_'), 0, 0);
        if (!wanted.contains(bare))
            wanted << bare;
    }
    return wanted;
}

QStringList Folders()
{
    QStringList folders;
    if (QCoreApplication::instance()) {
        folders << QDir::cleanPath(QCoreApplication::applicationDirPath()
                                   + QStringLiteral("/../share/pelagor/translations"));
    }
    const QString installed = QStringLiteral(PELAGOR_TRANSLATIONS_DIR);
    if (!folders.contains(installed))
        folders << installed;
    return folders;
}

QString Install(Audience audience)
{
    Uninstall();
    // The system's own messages (an error's text) follow: C for machines.
    std::setlocale(LC_MESSAGES, audience == Audience::Machines ? "C" : "");
    const QStringList wanted =
        audience == Audience::Machines ? QStringList {QStringLiteral("en")} : WantedLanguages();
    for (const QString &language : wanted) {
        for (const QString &folder : Folders()) {
            QTranslator *ours = Load(kProgramPrefix + language, folder);
            if (!ours)
                continue;
            Add(ours);
            // Qt's own texts in the same language: its dialogs' buttons,
            // the file dialog, the command-line parser's errors.
            if (language.section(QLatin1Char('_'), 0, 0) != QLatin1String("en"))
                Add(Load(kQtPrefix + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath)));
            return language;
        }
    }
    // No translation for any of them: English, with its plural forms.
    for (const QString &folder : Folders()) {
        if (QTranslator *english = Load(kProgramPrefix + QStringLiteral("en"), folder)) {
            Add(english);
            break;
        }
    }
    return QStringLiteral("en");
}

bool InstallFile(const QString &qm, const QString &qtQm)
{
    QTranslator *ours = Load(qm);
    if (!ours)
        return false;
    Uninstall();
    Add(ours);
    if (!qtQm.isEmpty())
        Add(Load(qtQm));
    return true;
}

bool RightToLeft()
{
    //: Not shown: "RTL" for a language written from right to left (Arabic,
    //: Hebrew), "LTR" for any other. It turns the wizard's windows and page.
    return QCoreApplication::translate("Language", "QT_LAYOUT_DIRECTION") == QLatin1String("RTL");
}

Untranslated::Untranslated()
{
    if (t_untranslated++ == 0) {
        if (const locale_t english = EnglishMessages())
            t_before = uselocale(english);
    }
}

Untranslated::~Untranslated()
{
    if (--t_untranslated == 0 && t_before) {
        uselocale(t_before);
        t_before = nullptr;
    }
}

QString Text(const char *context, const char *source, const char *comment, int n)
{
    if (t_untranslated == 0) {
        const QString text = QCoreApplication::translate(context, source, comment, n);
        // A plural text that no installed translation has is English, in
        // English's forms ("7 blocks"), never the bare source.
        if (n < 0 || text != FillCount(QString::fromUtf8(source), n))
            return text;
    }
    if (n < 0)
        return QString::fromUtf8(source);
    const QString english = English()->translate(context, source, comment, n);
    return FillCount(english.isNull() ? QString::fromUtf8(source) : english, n);
}

int PluralCount(quint64 n)
{
    constexpr quint64 kBillion = 1000000000;
    return static_cast<int>(n < kBillion ? n : kBillion + n % kBillion);
}

} // namespace Translation
