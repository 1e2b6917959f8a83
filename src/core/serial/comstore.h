#pragma once

#include <QByteArray>
#include <QString>

// Where the COM numbers are kept between runs: state that the program
// writes, in a file of its own beside the upgrade history
// ($XDG_STATE_HOME/pelagor/com-numbers), not in the settings that people
// edit. Every program that looks at the ports (the wizard, any number of
// pelagor-cli runs) reads, numbers and writes in turn: a CComStore holds the
// turn from Open() until it is destroyed. The file is replaced whole (a new
// file renamed over the old), so a reader never sees half of it.
class CComStore
{
public:
    // $XDG_STATE_HOME/pelagor/com-numbers, or ~/.local/state/pelagor/com-numbers
    // when that is unset or not absolute.
    static QString DefaultPath();

    explicit CComStore(QString path);
    ~CComStore();
    CComStore(const CComStore &) = delete;
    CComStore &operator=(const CComStore &) = delete;

    // Waits for the turn (two seconds at most, and no longer once a stop
    // signal has come) and reads the file. False when the numbers cannot be
    // kept (Problem() says why); what could be read is still there, and the
    // numbering goes on with it for this run. A file that cannot be read
    // whole (a read error, or larger than any file of numbers is) is read
    // not at all and never replaced.
    bool Open();
    // The file was there and read.
    bool Existed() const { return m_existed; }
    const QByteArray &Contents() const { return m_contents; }
    // Replaces the file with text. False, with Problem() set, when it cannot.
    bool Write(const QByteArray &text);
    // Why the numbers cannot be kept, as "<path>: <reason>"; empty when they can.
    const QString &Problem() const { return m_problem; }
    // What the user should know although the numbers are kept (the folder
    // keeps no locks, said once in a process); empty when nothing.
    const QString &Note() const { return m_note; }
    const QString &Path() const { return m_path; }

private:
    void Refuse(const QString &what, const QString &reason);
    // Waits for the turn on the folder dir (opened as m_dirFd); true when
    // this store has it.
    bool TakeTurn(const QString &dir);
    // Removes the new files that writers who died before renaming them
    // left in the folder; only in the turn, when no writer is at work.
    void RemoveLeftovers();

    QString m_path;
    int m_dirFd = -1;
    bool m_existed = false;
    QByteArray m_contents;
    QString m_problem;
    QString m_note;
};
