#pragma once

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QList>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <deque>
#include <functional>

// Drives modal dialogs from inside their own event loops. Each step is for
// the next window of its class to be shown that no earlier step had: the
// driver hears the show itself (an event filter on the application) and runs
// the step's action from the event loop that the dialog's exec() runs. So a
// step finds its dialog by what it is, however soon the window becomes
// active and whatever an earlier dialog left behind. A dialog that is still
// open after its action is closed, and so is the modal dialog open when a
// step has waited timeoutMs for its own: a test can fail but never hang.
class ModalDriver : public QObject
{
public:
    explicit ModalDriver(int timeoutMs = 20000)
    {
        m_timeout.setSingleShot(true);
        m_timeout.setInterval(timeoutMs);
        connect(&m_timeout, &QTimer::timeout, this, &ModalDriver::GiveUp);
        qApp->installEventFilter(this);
    }
    ~ModalDriver() override { qApp->removeEventFilter(this); }

    ModalDriver(const ModalDriver &) = delete;
    ModalDriver &operator=(const ModalDriver &) = delete;

    template <class T>
    ModalDriver &Then(std::function<void(T *)> action)
    {
        m_steps.push_back({[](QWidget *w) { return qobject_cast<T *>(w) != nullptr; },
                           [action](QWidget *w) { action(qobject_cast<T *>(w)); }});
        if (!m_timeout.isActive() && !m_bRunning)
            m_timeout.start();
        return *this;
    }

    // Steps that never ran.
    int Pending() const { return static_cast<int>(m_steps.size()); }
    bool TimedOut() const { return m_bTimedOut; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Show || !watched->isWidgetType() || m_steps.empty() || m_claimed)
            return false;
        auto *window = static_cast<QWidget *>(watched);
        if (!window->isWindow() || m_seen.contains(window) || !m_steps.front().fits(window))
            return false;
        // Shown, but exec() has yet to start the dialog's event loop: the
        // action runs from there.
        m_seen.append(window);
        m_claimed = window;
        QTimer::singleShot(0, this, [this] { RunStep(); });
        return false;
    }

private:
    struct Step {
        std::function<bool(QWidget *)> fits;
        std::function<void(QWidget *)> action;
    };

    void RunStep()
    {
        const QPointer<QWidget> dialog = m_claimed;
        m_claimed.clear();
        // Gone before its loop ran: the step stays pending.
        if (!dialog || m_steps.empty())
            return;
        const Step step = m_steps.front();
        m_steps.pop_front();
        // The action may run event loops of its own, for as long as it needs.
        m_timeout.stop();
        m_bRunning = true;
        step.action(dialog);
        m_bRunning = false;
        if (dialog && dialog->isVisible()) {
            if (auto *open = qobject_cast<QDialog *>(dialog.data()))
                open->reject();
        }
        if (!m_steps.empty())
            m_timeout.start();
    }

    void GiveUp()
    {
        m_bTimedOut = true;
        m_steps.clear();
        if (auto *open = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
            open->reject();
    }

    std::deque<Step> m_steps;
    QList<QPointer<QWidget>> m_seen; // the windows steps have had
    QPointer<QWidget> m_claimed;     // shown, its step not run yet
    QTimer m_timeout;
    bool m_bRunning = false;
    bool m_bTimedOut = false;
};

// Chooses path in a file dialog as a user does: goes to its folder and types
// it into the dialog's file name box (then the test presses Open, accept()).
// selectFile() would leave the box as it is while the box has the keyboard
// focus, which depends on when the window became active. False when the
// dialog has no such box or does not take the name.
inline bool TypeFileName(QFileDialog *dialog, const QString &path)
{
    auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    if (!name)
        return false;
    dialog->setDirectory(QFileInfo(path).absolutePath());
    name->setText(path);
    return dialog->selectedFiles() == QStringList {path};
}
