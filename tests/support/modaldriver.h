#pragma once

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <deque>
#include <functional>

// Drives modal dialogs from inside their own event loops: each step waits
// for a modal widget of its type to become active, then runs its action. A
// dialog that is still open after its action (or a step that never finds its
// dialog in time) is closed, so a test can fail but never hang.
class ModalDriver : public QObject
{
public:
    explicit ModalDriver(int timeoutMs = 20000)
        : m_nTimeoutMs(timeoutMs)
    {
        m_timer.setInterval(5);
        connect(&m_timer, &QTimer::timeout, this, &ModalDriver::Poll);
    }

    template <class T>
    ModalDriver &Then(std::function<void(T *)> action)
    {
        m_steps.push_back([action](QWidget *w) -> bool {
            T *typed = qobject_cast<T *>(w);
            if (!typed)
                return false;
            action(typed);
            return true;
        });
        if (!m_timer.isActive()) {
            m_clock.start();
            m_timer.start();
        }
        return *this;
    }

    // Steps that never ran.
    int Pending() const { return static_cast<int>(m_steps.size()); }
    bool TimedOut() const { return m_bTimedOut; }

private:
    void Poll()
    {
        QWidget *modal = QApplication::activeModalWidget();
        if (m_steps.empty()) {
            m_timer.stop();
            return;
        }
        if (m_clock.elapsed() > m_nTimeoutMs) {
            m_bTimedOut = true;
            m_steps.clear();
            m_timer.stop();
            if (auto *dialog = qobject_cast<QDialog *>(modal))
                dialog->reject();
            return;
        }
        if (!modal || modal == m_last)
            return;
        auto step = m_steps.front();
        m_steps.pop_front();
        // The action may spin its own event loop; do not poll meanwhile.
        m_timer.stop();
        QPointer<QWidget> guard(modal);
        if (!step(modal)) {
            m_steps.push_front(step);
        } else {
            m_last = modal;
            if (guard && guard->isVisible() && QApplication::activeModalWidget() == guard) {
                if (auto *dialog = qobject_cast<QDialog *>(guard.data()))
                    dialog->reject();
            }
        }
        m_clock.start();
        if (!m_steps.empty())
            m_timer.start();
    }

    QTimer m_timer;
    QElapsedTimer m_clock;
    std::deque<std::function<bool(QWidget *)>> m_steps;
    QPointer<QWidget> m_last;
    int m_nTimeoutMs;
    bool m_bTimedOut = false;
};
