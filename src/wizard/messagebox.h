#pragma once

#include <QMessageBox>
#include <QString>
#include <functional>
#include <memory>
#include <utility>

class QWidget;

// One message box to show: every box of the wizard goes through ShowBox so
// that its text, caption and icon are decided in one place and tests can see
// them without a modal loop.
struct BoxRequest {
    BoxRequest() = default;
    BoxRequest(QWidget *owner, QString headline, QString title, QMessageBox::Icon kind, QString details = {})
        : parent(owner), text(std::move(headline)), caption(std::move(title)), icon(kind), detail(std::move(details))
    {
    }

    QWidget *parent = nullptr;
    QString text;
    QString caption;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString detail; // shown behind the box's details button when not empty
    // Under the text, in the box itself: what happened beyond the headline,
    // and what to do. Empty: none.
    QString info;
    bool question = false; // a question, not a message (AskToContinue, AskToStop)
    // For a question: its answers, yes first ("Stop"), then no ("Go on"),
    // which is the default; empty: AskToContinue's.
    QString yes;
    QString no;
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

// Asks whether to stop what runs: the box offers request.yes and
// request.no, and no (going on) is the default, so Enter, Esc and the close
// box all go on. True for yes. The box is a child of request.parent named
// kQuestionName while it is open, and ends as no when EndQuestion() comes.
bool AskToStop(BoxRequest request);
inline constexpr char kQuestionName[] = "IDD_QUESTION";
// Closes the question that AskToStop() shows under parent, if one is open,
// with its default answer.
void EndQuestion(QWidget *parent);

// The box ShowBox(), AskToContinue() (request.question) or AskToStop()
// (request.question with its yes and no) shows, not yet shown.
std::unique_ptr<QMessageBox> MakeBox(const BoxRequest &request);

// Installs a hook (an empty one restores real boxes); returns the old one.
Hook SetHook(Hook hook);

} // namespace MessageBoxes
