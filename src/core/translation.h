#pragma once

#include <QString>
#include <QStringList>

// The programs speak the owner's language where a translation of theirs is
// installed, and English to machines: output a program reads (JSON, the
// upgrade history, the journal) never changes with the language.
//
// A translation is pelagor_LANG.qm (all three programs' texts, one context
// for each module: UserText, Wizard, Cli), with Qt's own qtbase_LANG.qm
// beside it for the texts of Qt's dialogs and messages. pelagor_en.qm holds
// English's plural forms ("1 block", "7 blocks"), so that English is never
// the bare source.
namespace Translation {

// Whether the environment asks for untranslated output: the first of
// LC_ALL, LC_MESSAGES and LANG that is set (not empty) is C or POSIX (or
// C.UTF-8), whatever LANGUAGE says. Qt reads LANGUAGE first, and Debian
// sets it for a desktop session; a script that asks for C wants English.
bool CLocaleAsked();

// The languages to look for, best first, as the system names them
// ("de_DE", "de"): the user's interface languages, or "en" alone when
// CLocaleAsked().
QStringList WantedLanguages();

// Where the translations are looked for: beside the program
// (<bin>/../share/pelagor/translations: the installed layout, and the build
// tree's), then the folder of the installed package.
QStringList Folders();

enum class Audience {
    People,   // the wanted language, where there is a translation for it
    Machines, // English, whatever the environment says
};

// Installs the translation for the audience, with Qt's own for the same
// language, in place of whatever an earlier call installed; the system's own
// messages follow (C for machines). Returns the
// language it installed ("de"; "en" for English, also where no translation
// of the wanted languages exists).
QString Install(Audience audience = Audience::People);

// Installs the translation in the given .qm file (and Qt's own from qtQm,
// when given) in place of the installed one; false when it cannot be read.
// For tests and tools that try a translation by its file.
bool InstallFile(const QString &qm, const QString &qtQm = QString());

// Whether the installed translation reads right to left: its
// "QT_LAYOUT_DIRECTION" entry says "RTL", as Qt's own translations do.
bool RightToLeft();

// While one exists, every text worded through Text() on this thread is
// English, whatever is installed, and so are the system's messages (the
// texts of errors): for machine output made in a process that shows people
// their own language. Scopes nest.
class Untranslated
{
public:
    Untranslated();
    ~Untranslated();
    Untranslated(const Untranslated &) = delete;
    Untranslated &operator=(const Untranslated &) = delete;
};

// source in the installed language (English under Untranslated), with %n
// filled in by n when n is not negative. A plural text that the installed
// translation lacks comes in English's own forms, from pelagor_en.qm.
QString Text(const char *context, const char *source, const char *comment = nullptr, int n = -1);

// A count for the plural rules of Text(): n itself where it fits in an int,
// else a number with the same last nine digits, which is all a language's
// plural rules look at.
int PluralCount(quint64 n);

} // namespace Translation
