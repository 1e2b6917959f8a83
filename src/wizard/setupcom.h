#pragma once

#include "core/serial/comports.h"
#include "core/upgradejob.h"

#include <QDialog>
#include <optional>

class CPortWatcher;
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

    int m_nComPort = 0;
    // After OK: where the COM chosen led as the dialog showed it.
    std::optional<ComChoice> m_chosen;

protected:
    // Pushes m_nComPort to the buttons (false) or takes it back (true).
    void DoDataExchange(bool bSaveAndValidate);

private:
    // Looks where each COM leads now and shows it.
    void ShowTargets();
    void OnForget();
    // Shows where each COM leads by map and sizes the dialog to it.
    void Show(const ComMap &map);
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
    QPushButton *m_ok = nullptr;
    QPushButton *m_cancel = nullptr;
    QPushButton *m_forget = nullptr;
    CPortWatcher *m_watcher = nullptr;
    ComMap m_map; // what the dialog shows
};
