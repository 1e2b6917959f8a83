#pragma once

#include <QDialog>

class QButtonGroup;
class QRadioButton;

// "Setup COM Port": one of COM1 to COM4 as a radio group. m_nComPort is the
// index of the checked button (0 = COM1); OK takes it from the buttons,
// Cancel, Esc and the close box leave it as it was.
class CSetupCom : public QDialog
{
    Q_OBJECT

public:
    explicit CSetupCom(QWidget *parent = nullptr);

    int exec() override;
    void accept() override;

    QRadioButton *Button(int index) const;

    int m_nComPort = 0;

protected:
    // Pushes m_nComPort to the buttons (false) or takes it back (true).
    void DoDataExchange(bool bSaveAndValidate);

private:
    QButtonGroup *m_group = nullptr;
    QRadioButton *m_radio[4] = {};
};
