#pragma once

#include "cli/cliargs.h"
#include "cli/clioutput.h"
#include "cli/cliprinter.h"

#include "core/upgradeview.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <memory>

class CMultiUpgrade;

// How pelagor-cli shows a run on its output. Begin() comes once the file has
// been loaded, before any port is opened; End() once every transfer has
// ended, with the run's exit status. Everything goes out through the
// outputs' own threads: nothing a view writes waits for a reader.
class CCliView : public QObject, public IUpgradeView
{
public:
    CCliView(const CliOptions &options, const CMultiUpgrade &run, CCliOutput &out, CCliOutput &err);

    virtual void Begin() {}
    virtual void End(int exitStatus) = 0;

    void Warning(const QString &text) override;
    void Note(const QString &text) override;
    void Interrupted() override;
    void PortShared(int port, const QStringList &lines, const QList<PortHolder> &holders) override;
    void OpenNote(int port, const QString &text) override;

protected:
    // How often an updating display on a terminal is drawn anew, at most.
    static constexpr int kRedrawMs = 100;

    // Before anything goes to stderr: ends an updating display on stdout.
    virtual void BreakDisplay() {}
    void Say(const QString &line);
    void Err(const QString &line);
    void Err(const QStringList &lines);
    // Trace lines on stderr, with the port in front when there are several.
    void TraceTo(int port, quint64 tick, char direction, const QByteArray &bytes);
    QString Name(int port) const;
    // "Upgrade file x.img: 524288 bytes, handshake byte 3A": what the run
    // sends, with the number of ports when there are several.
    QString FileLine() const;
    bool Several() const;

    CliOptions m_options;
    const CMultiUpgrade &m_run;
    CCliOutput &m_out;     // for a display redrawn in place
    CCliPrinter m_outText; // lines for people on out, JSON too
    CCliPrinter m_errText;
};

// The view a run gets: JSON Lines with --json; for one port, the single
// device's progress line; for several, one line for each, then a summary.
// terminal: whether out is a terminal, where lines are redrawn in place.
std::unique_ptr<CCliView> MakeCliView(const CliOptions &options, const CMultiUpgrade &run, CCliOutput &out,
                                      CCliOutput &err, bool terminal);

// --bell: the terminal's bell at each result, so that a person across the
// room notices. Rings on err when it is a terminal, else on out when that
// is one and carries no JSON; never into a file or a pipe.
std::unique_ptr<IUpgradeView> MakeBell(const CliOptions &options, CCliOutput &out, CCliOutput &err);

// The views, each in a file of its own.
std::unique_ptr<CCliView> MakeSingleView(const CliOptions &options, const CMultiUpgrade &run, CCliOutput &out,
                                         CCliOutput &err, bool terminal);
std::unique_ptr<CCliView> MakeMultiView(const CliOptions &options, const CMultiUpgrade &run, CCliOutput &out,
                                        CCliOutput &err, bool terminal);
std::unique_ptr<CCliView> MakeJsonView(const CliOptions &options, const CMultiUpgrade &run, CCliOutput &out,
                                       CCliOutput &err);
