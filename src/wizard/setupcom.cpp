#include "wizard/setupcom.h"

#include "wizard/dialogunits.h"
#include "wizard/plaintext.h"
#include "wizard/resource.h"
#include "core/usertext.h"
#include "core/serial/comports.h"
#include "core/serial/portlookup.h"
#include "core/serial/portwatcher.h"
#include "core/serial/usbbridges.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QTextDocument>

#include <algorithm>

namespace {

// The dialog as it was drawn before the COMs said where they lead: 162 x 116,
// the group box 70 wide in the middle, the radio buttons 15 into it. The
// text of each COM stands right of its button, and the box and the dialog
// grow only as far as the longest text needs, the box staying in the middle.
constexpr int kWidth = 162;
constexpr int kHeight = 116;
constexpr int kBoxWidth = 70;
constexpr int kRadioX = 15;    // from the box's left edge
constexpr int kTextX = 53;     // the same, right of the radio buttons
constexpr int kMargin = 7;     // between the text and the box's edge, and the box and the dialog's
constexpr int kMaxText = 250;  // a longer text is cut in the middle; its tooltip has it all
constexpr int kComs = static_cast<int>(ComPorts::kCount);
constexpr int kFrameAllowance = 24; // a title bar and borders, until the window manager says
constexpr int kMinPortless = 24; // the adapters without a port: at least three lines, however small the screen

} // namespace

CSetupCom::CSetupCom(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("IDD_SETUP_COM"));
    setProperty(Res::kIdProperty, Res::IDD_SETUP_COM);
    //: The title of the dialog that Setup, ComPort opens.
    setWindowTitle(QCoreApplication::translate("Wizard", "Setup COM Port"));
    setModal(true);

    const DialogUnits du;
    du.SetUpDialog(this, kWidth, kHeight);

    // Placed, with everything else, by ShowTargets().
    //: The box around COM1 to COM4 (names, which stay as they are).
    m_box = new QGroupBox(QCoreApplication::translate("Wizard", "COM Ports"), this);

    // The radio buttons are children of the dialog, not of the group box that
    // only frames them, so Qt does not group them by parent: an exclusive
    // button group of their own keeps exactly one of them checked.
    m_group = new QButtonGroup(this);
    for (int i = 0; i < kComs; ++i) {
        // A name, the same in every language: pelagor-cli -p COM2 takes it.
        auto *radio = new QRadioButton(QStringLiteral("COM%1").arg(i + 1), this);
        radio->setObjectName(QStringLiteral("IDC_COM%1").arg(i + 1));
        radio->setProperty(Res::kIdProperty, Res::IDC_COM1 + i);
        // Not a tab stop: Tab goes between OK and Cancel only.
        radio->setFocusPolicy(Qt::ClickFocus);
        m_group->addButton(radio, i);
        m_radio[i] = radio;

        // What the port's name comes from (a USB descriptor, a setting) is
        // shown as it is, never read as markup.
        auto *target = new QLabel(this);
        target->setObjectName(QStringLiteral("IDC_COM%1_TARGET").arg(i + 1));
        target->setTextFormat(Qt::PlainText);
        target->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        m_target[i] = target;
    }

    m_note = new QLabel(this);
    m_note->setObjectName(QStringLiteral("IDC_NOTE"));
    m_note->setTextFormat(Qt::PlainText);
    m_note->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    m_portlessArea = new QScrollArea(this);
    m_portlessArea->setObjectName(QStringLiteral("IDC_PORTLESS_AREA"));
    m_portlessArea->setFrameShape(QFrame::NoFrame);
    m_portlessArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_portlessArea->setWidgetResizable(true);
    m_portlessArea->viewport()->setAutoFillBackground(false);
    m_portless = new QLabel(m_portlessArea);
    m_portless->setObjectName(QStringLiteral("IDC_PORTLESS"));
    m_portless->setTextFormat(Qt::PlainText);
    m_portless->setWordWrap(true);
    m_portless->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_portless->setAutoFillBackground(false);
    m_portlessArea->setWidget(m_portless);

    m_advice = new QLabel(this);
    m_advice->setObjectName(QStringLiteral("IDC_ADVICE"));
    m_advice->setTextFormat(Qt::PlainText);
    m_advice->setWordWrap(true);
    m_advice->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    m_ok = new QPushButton(QCoreApplication::translate("Wizard", "OK"), this);
    m_ok->setObjectName(QStringLiteral("IDOK"));
    m_ok->setProperty(Res::kIdProperty, Res::IDOK);
    connect(m_ok, &QPushButton::clicked, this, &CSetupCom::accept);

    //: The button that closes a dialog and leaves everything as it was.
    m_cancel = new QPushButton(QCoreApplication::translate("Wizard", "Cancel"), this);
    m_cancel->setObjectName(QStringLiteral("IDCANCEL"));
    m_cancel->setProperty(Res::kIdProperty, Res::IDCANCEL);
    connect(m_cancel, &QPushButton::clicked, this, &CSetupCom::reject);

    //: The button that frees the COM numbers kept for ports that are not
    //: plugged in; other texts name it ("then Forget Unplugged").
    m_forget = new QPushButton(QCoreApplication::translate("Wizard", "&Forget Unplugged"), this);
    m_forget->setObjectName(QStringLiteral("IDC_FORGET"));
    m_forget->setAccessibleDescription(UserText::ForgetUnpluggedHelp());
    m_forget->setAutoDefault(false);
    connect(m_forget, &QPushButton::clicked, this, &CSetupCom::OnForget);

    m_warnings = new QLabel(this);
    m_warnings->setObjectName(QStringLiteral("IDC_COM_WARNINGS"));
    m_warnings->setTextFormat(Qt::PlainText);
    m_warnings->setWordWrap(true);
    m_warnings->hide();

    m_ok->setFocus();

    // The dialog says that it looks until the first lookup is in, then
    // shows the last one found while the next is made.
    m_lookup = new CPortLookup(true, this);
    connect(m_lookup, &CPortLookup::found, this, [this](const PortsLook &look) {
        Show(look.map, look.portless, look.noAccess);
        emit looked();
    });
    m_watcher = new CPortWatcher(this);
    connect(m_watcher, &CPortWatcher::portsChanged, m_lookup, [this] { m_lookup->Start(); });
    Show(ComMap {}, {});
    m_lookup->Start();
}

bool CSetupCom::IsLooking() const
{
    return m_lookup->IsLooking();
}

QRadioButton *CSetupCom::Button(int index) const
{
    return index >= 0 && index < kComs ? m_radio[index] : nullptr;
}

QLabel *CSetupCom::Target(int index) const
{
    return index >= 0 && index < kComs ? m_target[index] : nullptr;
}

void CSetupCom::OnForget()
{
    ComForgetting ask;
    ask.unplugged = true;
    m_lookup->Start(ask);
}

void CSetupCom::Show(const ComMap &map, const QList<PortlessBridge> &bridges, const QList<QStringList> &noAccess)
{
    m_map = map;
    // Wider by the same share where a translation's texts do not fit.
    for (DialogUnits du;; du = du.Wider()) {
        LayOut(map, bridges, noAccess, du);
        if (DialogUnits::TextsFit(this) || width() >= DialogUnits::MaxDialogWidth(this))
            break;
    }
}

void CSetupCom::LayOut(const ComMap &map, const QList<PortlessBridge> &bridges, const QList<QStringList> &noAccess,
                       const DialogUnits &du)
{
    const QFontMetrics metrics(font());
    // Below the box, a line for each thing to know beyond the COMs.
    // Every text here may name what others chose (a device's strings, a
    // path set by hand): each is shown as PlainText makes it.
    QStringList notes;
    for (const PortListing &port : map.ports) {
        if (port.console)
            notes << PlainText::Line(UserText::ConsoleNotNumbered(port.device));
    }
    if (const QStringList waiting = map.Waiting(); !waiting.isEmpty())
        notes << PlainText::Line(UserText::WaitingForNumber(waiting));
    // What stands beside each COM: where it leads, or that the first
    // lookup is still under way; and what stands between the owner and an
    // upgrade, said before an upgrade would find it: a port this user may
    // not open, marked beside its COM.
    QStringList targets;
    QStringList advice;
    for (int i = 0; i < kComs; ++i) {
        if (i >= map.coms.size()) {
            targets << UserText::LookingForPorts();
            continue;
        }
        const QString description = map.coms.at(i).Description();
        const QStringList why = noAccess.value(i);
        targets << PlainText::Line(why.isEmpty() ? description : UserText::NoAccessMarked(description));
        advice << why;
    }
    const int noteHeight = static_cast<int>(notes.size()) * 10;
    // A number kept for a port that is not plugged in can be freed here.
    const bool kept = std::any_of(map.coms.cbegin(), map.coms.cend(), [](const ComTarget &com) {
        return com.source == ComTarget::Source::Nothing && !com.origin.isEmpty() && com.reachedAs.isEmpty();
    });
    const int forgetWidth = du.UnitsX(metrics.horizontalAdvance(m_forget->text().remove(QLatin1Char('&')))) + 12;
    const int forgetHeight = kept ? 17 : 0;
    m_forget->setVisible(kept);
    // The width the longest text needs, in whole dialog units.
    int textWidth = 0;
    for (int i = 0; i < kComs; ++i) {
        const int px = metrics.horizontalAdvance(targets.at(i));
        textWidth = std::max(textWidth, du.UnitsX(px) + 1);
    }
    textWidth = std::min(textWidth, kMaxText);
    int noteWidth = 0;
    for (const QString &line : std::as_const(notes)) {
        const int px = metrics.horizontalAdvance(line);
        noteWidth = std::max(noteWidth, du.UnitsX(px) + 1);
    }
    noteWidth = std::min(noteWidth, kTextX + kMaxText + kMargin);

    const int boxWidth = std::max(kBoxWidth, kTextX + textWidth + kMargin);
    const int width = std::max({kWidth, boxWidth + 2 * kMargin, noteWidth + 2 * kMargin});
    const int boxX = (width - boxWidth) / 2;
    const int shift = (width - kWidth) / 2; // the buttons stay in the middle too
    // Warnings (numbers that cannot be kept, clones) stand under the
    // buttons, as high as their wrapped lines need.
    QStringList warnings;
    for (const QString &warning : map.warnings)
        warnings << UserText::Warning(warning);
    m_warnings->setText(PlainText::Lines(warnings));
    m_warnings->setVisible(!warnings.isEmpty());
    int warningHeight = 0;
    if (!warnings.isEmpty()) {
        const int px = m_warnings->heightForWidth(du.X(width - 2 * kMargin));
        warningHeight = du.UnitsY(px) + 1;
    }
    // An adapter that is plugged in but gave no port would otherwise be
    // missing here without a word: it is named, with the likely reason,
    // between the box and the buttons, worded and laid out as --list-ports
    // has them. However many there are, the dialog stays within the screen,
    // OK and Cancel on it: past the room that the rest of the dialog leaves,
    // the text scrolls.
    QStringList portless;
    if (!bridges.isEmpty())
        portless << UserText::PortlessHeading();
    for (const PortlessBridge &bridge : bridges)
        portless << QStringLiteral("  ") + bridge.Description() << QStringLiteral("    ") + bridge.Reason();
    // No port at all, none waiting and no adapter without one: what to plug
    // in (a port that is there without a number is said of above).
    const bool none = !map.coms.isEmpty() && std::all_of(map.coms.cbegin(), map.coms.cend(), [](const ComTarget &com) {
        return com.source == ComTarget::Source::Nothing && com.unknown.isEmpty();
    });
    const bool unnumbered = std::any_of(map.ports.cbegin(), map.ports.cend(),
                                        [](const PortListing &port) { return !port.console; });
    if (none && !unnumbered && portless.isEmpty())
        advice << UserText::NoAdapter();
    const QString adviceText = PlainText::Lines(advice);
    int adviceHeight = 0;
    if (!advice.isEmpty()) {
        const QRect needed =
            metrics.boundingRect(QRect(0, 0, du.X(width - 2 * kMargin), 100000), Qt::TextWordWrap, adviceText);
        adviceHeight = du.UnitsY(needed.height()) + 4;
    }
    m_advice->setText(adviceText);
    m_advice->setAccessibleName(m_advice->text());
    m_advice->setVisible(!advice.isEmpty());
    const int fixedHeight = kHeight + noteHeight + forgetHeight + adviceHeight
        + (warnings.isEmpty() ? 0 : warningHeight + kMargin);
    int extra = 0;
    if (!portless.isEmpty()) {
        const QString text = PlainText::Lines(portless);
        const int textPx = du.X(width - 2 * kMargin);
        const QRect needed = metrics.boundingRect(QRect(0, 0, textPx, 100000), Qt::TextWordWrap, text);
        const int room = std::max(kMinPortless, du.UnitsYWithin(ScreenRoom()) - fixedHeight - 4);
        extra = std::min(du.UnitsY(needed.height()), room) + 4;
        m_portless->setText(text);
        m_portless->setAccessibleName(text);
    }
    m_portlessArea->setVisible(!portless.isEmpty());
    du.SetUpDialog(this, width, fixedHeight + extra);
    // what stands between the box and the buttons
    const int below = noteHeight + forgetHeight + extra + adviceHeight;
    if (!warnings.isEmpty())
        du.Place(m_warnings, kMargin, kHeight + below, width - 2 * kMargin, warningHeight);
    du.Place(m_box, boxX, 5, boxWidth, 80);
    du.Place(m_note, kMargin, 88, width - 2 * kMargin, noteHeight);
    if (kept)
        du.Place(m_forget, boxX, 90 + noteHeight, std::max(50, forgetWidth), 14);
    if (extra > 0)
        du.Place(m_portlessArea, kMargin, 90 + noteHeight + forgetHeight, width - 2 * kMargin, extra - 4);
    if (adviceHeight > 0)
        du.Place(m_advice, kMargin, 90 + noteHeight + forgetHeight + extra, width - 2 * kMargin, adviceHeight - 4);
    du.Place(m_ok, 25 + shift, 95 + below, 50, 14);
    du.Place(m_cancel, 90 + shift, 95 + below, 50, 14);
    const QString note = notes.join(QLatin1Char('\n'));
    const QStringList shownNotes = [&] {
        QStringList lines;
        for (const QString &line : std::as_const(notes))
            lines << metrics.elidedText(line, Qt::ElideMiddle, m_note->width());
        return lines;
    }();
    m_note->setText(shownNotes.join(QLatin1Char('\n')));
    m_note->setToolTip(shownNotes == notes ? QString() : note);
    m_note->setAccessibleName(note);
    m_note->setVisible(!notes.isEmpty());

    for (int i = 0; i < kComs; ++i) {
        const QString &text = targets.at(i);
        QLabel *label = m_target[i];
        du.Place(m_radio[i], boxX + kRadioX, 20 + 15 * i, 36, 10);
        du.Place(label, boxX + kTextX, 20 + 15 * i, textWidth, 10);
        const QString shown = metrics.elidedText(text, Qt::ElideMiddle, label->width());
        label->setText(shown);
        // A tooltip that looks like markup is shown as markup, and the text
        // comes from what the adapter says of itself: such a text goes as
        // markup that shows it as it is.
        QString tip;
        if (shown != text)
            tip = Qt::mightBeRichText(text) ? Qt::convertFromPlainText(text, Qt::WhiteSpaceNormal) : text;
        label->setToolTip(tip);
        // A screen reader hears the whole text with the button it belongs to.
        label->setAccessibleName(text);
        m_radio[i]->setAccessibleDescription(text);
    }
}

int CSetupCom::ScreenRoom() const
{
    const QScreen *shown = screen();
    if (!shown)
        return QWIDGETSIZE_MAX;
    // The window manager's frame, once the dialog has one; before that, room
    // for a title bar and borders.
    int frame = frameGeometry().height() - height();
    if (frame <= 0)
        frame = DialogUnits().Y(kFrameAllowance);
    return shown->availableGeometry().height() - frame;
}

int CSetupCom::exec()
{
    DoDataExchange(false);
    return QDialog::exec();
}

void CSetupCom::accept()
{
    DoDataExchange(true);
    // What the owner saw for the COM chosen: an upgrade checks it still
    // leads there.
    m_chosen.reset();
    if (m_nComPort >= 0 && m_nComPort < m_map.coms.size()) {
        const ComTarget &com = m_map.coms.at(m_nComPort);
        m_chosen = ComChoice {com.Identity(), com.Description()};
    }
    QDialog::accept();
}

void CSetupCom::DoDataExchange(bool bSaveAndValidate)
{
    if (bSaveAndValidate) {
        // No button checked gives -1, like an empty radio group.
        m_nComPort = -1;
        for (int i = 0; i < kComs; ++i) {
            if (m_radio[i]->isChecked()) {
                m_nComPort = i;
                break;
            }
        }
        return;
    }
    // An index outside the group leaves every button unchecked, which an
    // exclusive group would not allow.
    m_group->setExclusive(false);
    for (int i = 0; i < kComs; ++i)
        m_radio[i]->setChecked(i == m_nComPort);
    m_group->setExclusive(true);
}
