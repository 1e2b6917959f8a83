#pragma once

#include "core/serial/comports.h"
#include "core/upgradejob.h"

#include <QDialog>
#include <optional>

class CPortLookup;
class CPortWatcher;
class DialogUnits;
struct PortlessBridge;
class QButtonGroup;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QScrollArea;

// "Setup COM Port": one of COM1 to COM4 as a radio group. m_nComPort is the
// index of the checked button (0 = COM1); OK takes it from the buttons,
// Cancel, Esc and the close box leave it as it was. Beside each COM stands
// what it leads to now, kept up to date while the dialog is open as
// adapters are plugged in and pulled.
class CSetupCom : public QDialog
{
    Q_OBJECT

public:
    explicit CSetupCom(QWidget *parent = nullptr);

    int exec() override;
    void accept() override;

    QRadioButton *Button(int index) const;
    // The text beside COM index + 1.
    QLabel *Target(int index) const;
    // The lookup's warnings ("Warning: the COM numbers cannot be kept ..."),
    // one a line under the buttons; hidden when there are none.
    QLabel *Warnings() const { return m_warnings; }

    // What the user should know about the ports beyond the COMs (the
    // system console, which has no COM number), a line each; hidden when
    // there is nothing.
    QLabel *Note() const { return m_note; }

    // USB serial adapters plugged in with no serial port, and why; hidden
    // when there are none. The text stands in an area of its own that
    // scrolls where the screen has no room for all of it.
    QLabel *Portless() const { return m_portless; }
    QScrollArea *PortlessArea() const { return m_portlessArea; }

    // Frees the COM numbers kept for ports that are not plugged in; hidden
    // when there are none.
    QPushButton *ForgetButton() const { return m_forget; }

    // What the owner has to do before a COM can be used: for a COM whose
    // port this user may not open, why and what it takes; with no port at
    // all, what to plug in. A line each, under the adapters without a port;
    // hidden when there is nothing to do.
    QLabel *Advice() const { return m_advice; }

    // The first lookup of the ports has not come in yet, or a newer one is
    // under way (the last one found is shown meanwhile).
    bool IsLooking() const;

    int m_nComPort = 0;
    // After OK: where the COM chosen led as the dialog showed it (none when
    // the first lookup had not come in).
    std::optional<ComChoice> m_chosen;

signals:
    // A lookup has come in, and the dialog shows it.
    void looked();

protected:
    // Pushes m_nComPort to the buttons (false) or takes it back (true).
    void DoDataExchange(bool bSaveAndValidate);

private:
    void OnForget();
    // Shows where each COM leads by map, the adapters without a port and,
    // by noAccess, what keeps this user from a COM's port (see PortsLook),
    // and sizes the dialog to it; a map without COMs: that the first lookup
    // is under way.
    void Show(const ComMap &map, const QList<PortlessBridge> &portless, const QList<QStringList> &noAccess = {});
    // The same in the given units.
    void LayOut(const ComMap &map, const QList<PortlessBridge> &portless, const QList<QStringList> &noAccess,
                const DialogUnits &du);
    // The height in pixels that the dialog may take on its screen, its
    // frame left out.
    int ScreenRoom() const;

    QButtonGroup *m_group = nullptr;
    QGroupBox *m_box = nullptr;
    QRadioButton *m_radio[ComPorts::kCount] = {};
    QLabel *m_target[ComPorts::kCount] = {};
    QLabel *m_warnings = nullptr;
    QLabel *m_note = nullptr;
    QLabel *m_portless = nullptr;
    QScrollArea *m_portlessArea = nullptr;
    QLabel *m_advice = nullptr;
    QPushButton *m_ok = nullptr;
    QPushButton *m_cancel = nullptr;
    QPushButton *m_forget = nullptr;
    CPortWatcher *m_watcher = nullptr;
    // The lookups run on a thread of their own: one may wait for another
    // program's turn on the COM numbers.
    CPortLookup *m_lookup = nullptr;
    ComMap m_map; // what the dialog shows
};
