#include "wizard/messagebox.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>

namespace MessageBoxes {

namespace {
Hook &CurrentHook()
{
    static Hook hook;
    return hook;
}
} // namespace

std::unique_ptr<QMessageBox> MakeBox(const BoxRequest &request)
{
    const QMessageBox::StandardButtons buttons =
        request.question ? QMessageBox::Ok | QMessageBox::Cancel : QMessageBox::Ok;
    auto box = std::make_unique<QMessageBox>(request.icon, request.caption, request.text, buttons, request.parent);
    // The text names files and ports from outside: shown, never taken as
    // markup.
    box->setTextFormat(Qt::PlainText);
    if (request.question) {
        //: The button that goes on with an upgrade file that warned.
        box->button(QMessageBox::Ok)->setText(QCoreApplication::translate("Wizard", "&Continue"));
        box->setDefaultButton(QMessageBox::Cancel);
        box->setEscapeButton(QMessageBox::Cancel);
    }
    if (!request.detail.isEmpty())
        box->setDetailedText(request.detail);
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
    if (const Hook &hook = CurrentHook())
        return hook(request);
    return MakeBox(request)->exec() == QMessageBox::Ok;
}

Hook SetHook(Hook hook)
{
    Hook old = std::move(CurrentHook());
    CurrentHook() = std::move(hook);
    return old;
}

} // namespace MessageBoxes
