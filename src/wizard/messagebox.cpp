#include "wizard/messagebox.h"

#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

namespace MessageBoxes {

namespace {
Hook &CurrentHook()
{
    static Hook hook;
    return hook;
}

// The text under the headline, and the details behind their button.
void SetInfo(QMessageBox &box, const BoxRequest &request)
{
    if (!request.info.isEmpty()) {
        box.setInformativeText(request.info);
        // Names from outside are in it too: shown, never taken as markup.
        if (auto *label = box.findChild<QLabel *>(QStringLiteral("qt_msgbox_informativelabel")))
            label->setTextFormat(Qt::PlainText);
    }
    if (!request.detail.isEmpty())
        box.setDetailedText(request.detail);
}
} // namespace

void ShowBox(const BoxRequest &request)
{
    if (const Hook &hook = CurrentHook()) {
        hook(request);
        return;
    }
    QMessageBox box(request.icon, request.caption, request.text, QMessageBox::Ok, request.parent);
    // The text names files and ports from outside: shown, never taken as
    // markup.
    box.setTextFormat(Qt::PlainText);
    SetInfo(box, request);
    box.exec();
}

bool AskToContinue(BoxRequest request)
{
    request.question = true;
    if (const Hook &hook = CurrentHook())
        return hook(request);
    QMessageBox box(request.icon, request.caption, request.text, QMessageBox::Ok | QMessageBox::Cancel,
                    request.parent);
    box.setTextFormat(Qt::PlainText);
    box.button(QMessageBox::Ok)->setText(QStringLiteral("&Continue"));
    box.setDefaultButton(QMessageBox::Cancel);
    box.setEscapeButton(QMessageBox::Cancel);
    SetInfo(box, request);
    return box.exec() == QMessageBox::Ok;
}

bool AskToStop(BoxRequest request)
{
    request.question = true;
    if (const Hook &hook = CurrentHook())
        return hook(request);
    QMessageBox box(request.icon, request.caption, request.text, QMessageBox::NoButton, request.parent);
    box.setObjectName(QLatin1String(kQuestionName));
    box.setTextFormat(Qt::PlainText);
    QPushButton *yes = box.addButton(request.yes, QMessageBox::DestructiveRole);
    QPushButton *no = box.addButton(request.no, QMessageBox::RejectRole);
    box.setDefaultButton(no);
    box.setEscapeButton(no);
    no->setFocus();
    SetInfo(box, request);
    box.exec();
    return box.clickedButton() == yes;
}

void EndQuestion(QWidget *parent)
{
    if (!parent)
        return;
    if (auto *box = parent->findChild<QMessageBox *>(QLatin1String(kQuestionName), Qt::FindDirectChildrenOnly))
        box->reject();
}

Hook SetHook(Hook hook)
{
    Hook old = std::move(CurrentHook());
    CurrentHook() = std::move(hook);
    return old;
}

} // namespace MessageBoxes
