#pragma once

#include "wizard/messagebox.h"

#include <QList>
#include <functional>

// Records every message box instead of showing it, for as long as it lives.
// onBox, if set, runs while the "box" is open. A question is answered with
// Cancel unless Answer(true) says Continue.
class BoxRecorder
{
public:
    BoxRecorder()
    {
        m_old = MessageBoxes::SetHook([this](const BoxRequest &box) {
            m_boxes.append(box);
            if (m_onBox)
                m_onBox(box);
            return m_bContinue;
        });
    }
    ~BoxRecorder() { MessageBoxes::SetHook(std::move(m_old)); }

    BoxRecorder(const BoxRecorder &) = delete;
    BoxRecorder &operator=(const BoxRecorder &) = delete;

    const QList<BoxRequest> &Boxes() const { return m_boxes; }
    void OnBox(std::function<void(const BoxRequest &)> fn) { m_onBox = std::move(fn); }
    void Answer(bool goOn) { m_bContinue = goOn; }

private:
    MessageBoxes::Hook m_old;
    QList<BoxRequest> m_boxes;
    std::function<void(const BoxRequest &)> m_onBox;
    bool m_bContinue = false;
};
