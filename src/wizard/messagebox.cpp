/*
 * Carries a BoxRequest either to the installed hook or to a modal QMessageBox. ShowBox,
 * AskToContinue and AskToStop look at the hook first, and only without one do they build a box
 * with MakeBox and run it. MakeBox chooses the buttons from question and yes, so the two asking
 * functions set what they need in their own copy of the request before passing it on. The hook is
 * one static shared by the whole program, with no lock around it.
 */
#include "wizard/messagebox.h"

#include <QCoreApplication>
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
        // Set before the lookup: Qt creates this label only once there is informative text.
        box.setInformativeText(request.info);
        // Names from outside are in it too: shown, never taken as markup.
        if (auto *label = box.findChild<QLabel *>(QStringLiteral("qt_msgbox_informativelabel")))
            label->setTextFormat(Qt::PlainText);
    }
    if (!request.detail.isEmpty())
        box.setDetailedText(request.detail);
}
} // namespace

std::unique_ptr<QMessageBox> MakeBox(const BoxRequest &request)
{
    auto box = std::make_unique<QMessageBox>(request.icon, request.caption, request.text, QMessageBox::NoButton,
                                             request.parent);
    // The text names files and ports from outside: shown, never taken as
    // markup.
    box->setTextFormat(Qt::PlainText);
    if (request.question && !request.yes.isEmpty()) {
        QPushButton *no = box->addButton(request.no, QMessageBox::RejectRole);
        box->addButton(request.yes, QMessageBox::DestructiveRole);
        box->setDefaultButton(no);
        box->setEscapeButton(no);
        no->setFocus();
    } else if (request.question) {
        box->setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        //: The button that goes on with an upgrade file that warned.
        box->button(QMessageBox::Ok)->setText(QCoreApplication::translate("Wizard", "&Continue"));
        box->setDefaultButton(QMessageBox::Cancel);
        box->setEscapeButton(QMessageBox::Cancel);
    } else {
        box->setStandardButtons(QMessageBox::Ok);
    }
    SetInfo(*box, request);
    return box;
}

void ShowBox(const BoxRequest &request)
{
    if (const Hook &hook = CurrentHook()) {
        hook(request);
        return;
    }
    MakeBox(request)->exec();
}

bool AskToContinue(BoxRequest request)
{
    request.question = true;
    // A leftover yes would make MakeBox add custom buttons, and exec() would then never return Ok.
    request.yes.clear();
    if (const Hook &hook = CurrentHook())
        return hook(request);
    return MakeBox(request)->exec() == QMessageBox::Ok;
}

bool AskToStop(BoxRequest request)
{
    request.question = true;
    if (const Hook &hook = CurrentHook())
        return hook(request);
    const std::unique_ptr<QMessageBox> box = MakeBox(request);
    box->setObjectName(QLatin1String(kQuestionName));
    box->exec();
    // For custom buttons exec() returns no standard button value, so the answer is read from the
    // clicked button's role. No clicked button counts as no.
    const QAbstractButton *clicked = box->clickedButton();
    return clicked && box->buttonRole(const_cast<QAbstractButton *>(clicked)) == QMessageBox::DestructiveRole;
}

void EndQuestion(QWidget *parent)
{
    if (!parent)
        return;
    // reject() ends the exec() that AskToStop() is waiting in.
    if (auto *box = parent->findChild<QMessageBox *>(QLatin1String(kQuestionName), Qt::FindDirectChildrenOnly))
        box->reject();
}

Hook SetHook(Hook hook)
{
    // The old hook goes back to the caller, who can restore it with a second SetHook().
    Hook old = std::move(CurrentHook());
    CurrentHook() = std::move(hook);
    return old;
}

} // namespace MessageBoxes
