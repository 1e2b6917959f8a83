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

    // Waits for the turn (two seconds at most) and reads the file. False when
    // the numbers cannot be kept (Problem() says why); what could be read is
    // still there, and the numbering goes on with it for this run.
    bool Open();
    // The file was there and read.
    bool Existed() const { return m_existed; }
    const QByteArray &Contents() const { return m_contents; }
    // Replaces the file with text. False, with Problem() set, when it cannot.
    bool Write(const QByteArray &text);
    // Why the numbers cannot be kept, as "<path>: <reason>"; empty when they can.
    const QString &Problem() const { return m_problem; }
    const QString &Path() const { return m_path; }

private:
    void Refuse(const QString &what, const QString &reason);

    QString m_path;
    int m_dirFd = -1;
    bool m_existed = false;
    QByteArray m_contents;
    QString m_problem;
};
