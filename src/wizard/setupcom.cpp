#include "setupcom.h"

#include "dialogunits.h"
#include "resource.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

CSetupCom::CSetupCom(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("IDD_SETUP_COM"));
    setProperty(Res::kIdProperty, Res::IDD_SETUP_COM);
    setWindowTitle(QStringLiteral("Setup COM Port"));
    setModal(true);

    const DialogUnits du;
    du.SetUpDialog(this, 162, 116);

    auto *group = new QGroupBox(QStringLiteral("COM Ports"), this);
    du.Place(group, 45, 5, 70, 80);

    // The radio buttons are children of the dialog, not of the group box that
    // only frames them, so Qt does not group them by parent: an exclusive
    // button group of their own keeps exactly one of them checked.
    m_group = new QButtonGroup(this);
    for (int i = 0; i < 4; ++i) {
        auto *radio = new QRadioButton(QStringLiteral("COM%1").arg(i + 1), this);
        radio->setObjectName(QStringLiteral("IDC_COM%1").arg(i + 1));
        radio->setProperty(Res::kIdProperty, Res::IDC_COM1 + i);
        // Not a tab stop: Tab goes between OK and Cancel only.
        radio->setFocusPolicy(Qt::ClickFocus);
        du.Place(radio, 60, 20 + 15 * i, 36, 10);
        m_group->addButton(radio, i);
        m_radio[i] = radio;
    }

    auto *ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("IDOK"));
    ok->setProperty(Res::kIdProperty, Res::IDOK);
    du.Place(ok, 25, 95, 50, 14);
    connect(ok, &QPushButton::clicked, this, &CSetupCom::accept);

    auto *cancel = new QPushButton(QStringLiteral("Cancel"), this);
    cancel->setObjectName(QStringLiteral("IDCANCEL"));
    cancel->setProperty(Res::kIdProperty, Res::IDCANCEL);
    du.Place(cancel, 90, 95, 50, 14);
    connect(cancel, &QPushButton::clicked, this, &CSetupCom::reject);

    ok->setFocus();
}

QRadioButton *CSetupCom::Button(int index) const
{
    return index >= 0 && index < 4 ? m_radio[index] : nullptr;
}

int CSetupCom::exec()
{
    DoDataExchange(false);
    return QDialog::exec();
}

void CSetupCom::accept()
{
    DoDataExchange(true);
    QDialog::accept();
}

void CSetupCom::DoDataExchange(bool bSaveAndValidate)
{
    if (bSaveAndValidate) {
        // No button checked gives -1, like an empty radio group.
        m_nComPort = -1;
        for (int i = 0; i < 4; ++i) {
            if (m_radio[i]->isChecked()) {
                m_nComPort = i;
                break;
            }
        }
        return;
    }
    // An index outside the group leaves every button unchecked, which an
    // exclusive group would not allow.
    m_group->setExclusive(false);
    for (int i = 0; i < 4; ++i)
        m_radio[i]->setChecked(i == m_nComPort);
    m_group->setExclusive(true);
}
