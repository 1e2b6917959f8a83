/*
 * Presents the painted instructions page to assistive technology as a pane with one child per text
 * line. Once the factory is installed, Qt calls it when an interface for the view is wanted; it
 * builds the pane, which creates and registers a line object for each entry of PageLines(). The
 * pane keeps only the cache ids of its lines and looks them up on request. Texts and rectangles
 * are fetched from CPelagorView at each query, so they follow the view's current size.
 */
#include "wizard/pageaccessible.h"

#include "wizard/pelagorview.h"

#include <QAccessibleWidget>
#include <QList>
#include <QPointer>
#include <QStringList>
#include <QWidget>

namespace {

// One line of the page. It has no object of its own: the page creates it and
// the accessibility cache owns it.
class CPageLineAccessible : public QAccessibleInterface
{
public:
    CPageLineAccessible(QWidget *view, int index)
        : m_view(view)
        , m_nIndex(index)
    {
    }

    // With no QObject behind the line, the guarded pointer decides: it turns null when the view is
    // destroyed.
    bool isValid() const override { return !m_view.isNull(); }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override
    {
        return m_view ? m_view->window()->windowHandle() : nullptr;
    }
    QAccessibleInterface *parent() const override
    {
        return m_view ? QAccessible::queryAccessibleInterface(m_view.data()) : nullptr;
    }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }

    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Name)
            return {};
        return CPelagorView::PageLines().value(m_nIndex);
    }
    void setText(QAccessible::Text, const QString &) override {}

    QRect rect() const override
    {
        if (!m_view)
            return {};
        const QRect local = CPelagorView::LineRect(m_nIndex, m_view->size());
        return QRect(m_view->mapToGlobal(local.topLeft()), local.size());
    }
    QAccessible::Role role() const override
    {
        return m_nIndex == 0 ? QAccessible::Heading : QAccessible::StaticText;
    }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        s.readOnly = true;
        s.invisible = !m_view || !m_view->isVisible();
        return s;
    }

private:
    QPointer<QWidget> m_view;
    int m_nIndex;
};

class CPageAccessible : public QAccessibleWidget
{
public:
    explicit CPageAccessible(QWidget *view)
        : QAccessibleWidget(view, QAccessible::Pane)
    {
        const qsizetype lines = CPelagorView::PageLines().size();
        for (int i = 0; i < lines; ++i)
            m_lines.append(QAccessible::registerAccessibleInterface(new CPageLineAccessible(view, i)));
    }
    ~CPageAccessible() override
    {
        // The cache owns the lines and they have no QObject parent, so without this they would
        // stay registered after the pane is gone.
        for (const QAccessible::Id id : m_lines)
            QAccessible::deleteAccessibleInterface(id);
    }

    int childCount() const override { return static_cast<int>(m_lines.size()); }
    QAccessibleInterface *child(int index) const override
    {
        if (index < 0 || index >= m_lines.size())
            return nullptr;
        return QAccessible::accessibleInterface(m_lines.at(index));
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        for (int i = 0; i < m_lines.size(); ++i) {
            if (QAccessible::accessibleInterface(m_lines.at(i)) == child)
                return i;
        }
        return -1;
    }
    QAccessibleInterface *childAt(int x, int y) const override
    {
        for (int i = 0; i < m_lines.size(); ++i) {
            // rect() is in screen coordinates, as x and y are. A point between two lines or beside
            // the text finds no child.
            QAccessibleInterface *line = child(i);
            if (line && line->rect().contains(x, y))
                return line;
        }
        return nullptr;
    }

    // The heading names the page; the steps, one per line, describe it.
    QString text(QAccessible::Text t) const override
    {
        const QStringList lines = CPelagorView::PageLines();
        if (t == QAccessible::Name)
            return lines.value(0);
        if (t == QAccessible::Description)
            return lines.mid(1).join(QLatin1Char('\n'));
        return QAccessibleWidget::text(t);
    }

private:
    QList<QAccessible::Id> m_lines;
};

QAccessibleInterface *PageFactory(const QString &className, QObject *object)
{
    // Qt asks with the class names along the object's inheritance; null leaves the answer to
    // others. The widget check is what makes the cast below valid.
    if (className == QLatin1String("CPelagorView") && object && object->isWidgetType())
        return new CPageAccessible(static_cast<QWidget *>(object));
    return nullptr;
}

} // namespace

namespace PageAccessible {

void Install()
{
    // A static local is initialised once, so later views that call this install nothing more.
    static const bool installed = [] {
        QAccessible::installFactory(PageFactory);
        return true;
    }();
    Q_UNUSED(installed)
}

} // namespace PageAccessible
