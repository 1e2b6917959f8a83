#pragma once

#include <QMessageBox>
#include <QString>
#include <functional>
#include <memory>

class QWidget;

// One message box to show: every box of the wizard goes through ShowBox so
// that its text, caption and icon are decided in one place and tests can see
// them without a modal loop.
struct BoxRequest {
    QWidget *parent = nullptr;
    QString text;
    QString caption;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString detail; // shown behind the box's details button when not empty
    bool question = false; // Continue and Cancel instead of OK (AskToContinue)
};

namespace MessageBoxes {

// Gets each request instead of a box; for a question, its result is the
// answer (true: Continue).
using Hook = std::function<bool(const BoxRequest &)>;

// Shows the box modally with one OK button and returns when it is closed.
// With a hook installed the hook gets the request instead and no box opens.
void ShowBox(const BoxRequest &request);

// Asks whether to go on: the box offers Continue and Cancel, and Cancel is
// the default, so Enter, Esc and the close box all stop. True for Continue.
bool AskToContinue(BoxRequest request);

// The box ShowBox() or AskToContinue() (request.question) shows, not yet
// shown.
std::unique_ptr<QMessageBox> MakeBox(const BoxRequest &request);

// Installs a hook (an empty one restores real boxes); returns the old one.
Hook SetHook(Hook hook);

} // namespace MessageBoxes
