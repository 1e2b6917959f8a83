#include "messagebox.h"

#include <QMessageBox>

namespace MessageBoxes {

namespace {
Hook &CurrentHook()
{
    static Hook hook;
    return hook;
}
} // namespace

void ShowBox(const BoxRequest &request)
{
    if (const Hook &hook = CurrentHook()) {
        hook(request);
        return;
    }
    QMessageBox box(request.icon, request.caption, request.text, QMessageBox::Ok, request.parent);
    if (!request.detail.isEmpty())
        box.setDetailedText(request.detail);
    box.exec();
}

Hook SetHook(Hook hook)
{
    Hook old = std::move(CurrentHook());
    CurrentHook() = std::move(hook);
    return old;
}

} // namespace MessageBoxes
