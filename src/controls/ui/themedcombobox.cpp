/*
 * Flattens the combo boxes of one window by painting over each box right after its own paint. The
 * window's filter takes all its boxes once, at the first Show or activation, and takes boxes
 * polished later as they come. The same filter watches each box, its edit field and its list's
 * window and viewport. From these events it keeps three shared pointers: the hot box, the pressed
 * box and the box whose list is open. stateOf ranks them into the drop button's state, and
 * paintCombo draws from it.
 */
#include "controls/ui/themedcombobox.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionComboBox>

namespace qv {

ThemedComboBox::ThemedComboBox(QWidget *window) : QObject(window), m_window(window)
{
    setObjectName(QStringLiteral("ThemedComboBox"));
    if (window)
        window->installEventFilter(this);
}

ThemedComboBox::~ThemedComboBox() = default;

void ThemedComboBox::setButtonThemeType(int type)
{
    m_buttonThemeType = type;
    pictureCheck();
}

// Pictures are indexed by state minus one. Only the Normal picture rechecks the type: clearing it
// sends the type back to 0, and setting it does not restore a type that was already reset, so set
// Normal before the type.
void ThemedComboBox::setButtonPicture(ButtonState state, const QPixmap &picture)
{
    m_pictures[state - 1] = picture;
    if (state == Normal)
        pictureCheck();
}

void ThemedComboBox::pictureCheck()
{
    // Picture buttons need at least the normal picture.
    if (m_buttonThemeType != 0 && m_pictures[0].isNull())
        m_buttonThemeType = 0;
}

QColor ThemedComboBox::themeBorderColor() const
{
    return m_window ? m_window->palette().color(QPalette::Dark) : QColor(Qt::darkGray);
}

QColor ThemedComboBox::ComboBoxBorderColor() const
{
    return m_comboBorder.isValid() ? m_comboBorder : themeBorderColor();
}

void ThemedComboBox::hookFormCombos()
{
    // Runs once per window: after that, new boxes are taken only through ChildPolished.
    if (m_activated || !m_window)
        return;
    m_activated = true;
    const QList<QComboBox *> boxes = m_window->findChildren<QComboBox *>();
    for (QComboBox *box : boxes)
        hook(box);
}

void ThemedComboBox::hook(QComboBox *box)
{
    box->installEventFilter(this);
    // Without WA_Hover the box gets no HoverMove, so hot could not follow the pointer on and off
    // the edit field.
    box->setAttribute(Qt::WA_Hover, true);
    if (QLineEdit *edit = box->lineEdit())
        edit->installEventFilter(this);
    if (QAbstractItemView *view = box->view()) {
        // The open list holds the mouse: the release of the press that opened it comes to the
        // list's window or to the list itself.
        for (QWidget *w : {static_cast<QWidget *>(view->window()), view->viewport()}) {
            // A widget already mapped keeps its single filter and connection when the same box is
            // hooked again.
            if (m_popups.contains(w))
                continue;
            w->installEventFilter(this);
            m_popups.insert(w, box);
            // The entry goes when the list widget is destroyed, so no dead key stays in the hash.
            connect(w, &QObject::destroyed, this, [this](QObject *gone) { m_popups.remove(gone); });
        }
    }
    box->update();
}

// Order decides: Disabled over everything, a held press over an open list, an open list over
// hover; a hot box whose list is open is drawn Normal.
ThemedComboBox::ButtonState ThemedComboBox::stateOf(const QComboBox *box) const
{
    if (!box->isEnabled())
        return Disabled;
    // A held press shows, also once the list has opened under it; after the release the button
    // rests while the list stays open.
    if (m_pressed == box)
        return Pressed;
    if (m_open == box)
        return Normal;
    if (m_hot == box)
        return Hot;
    return Normal;
}

bool ThemedComboBox::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (watched == m_window) {
        if (type == QEvent::Show || type == QEvent::WindowActivate || type == QEvent::WindowDeactivate)
            hookFormCombos();
        else if (type == QEvent::ChildPolished && m_activated) {
            // A box added later is taken too.
            if (auto *box = qobject_cast<QComboBox *>(static_cast<QChildEvent *>(event)->child()))
                hook(box);
        }
        return false;
    }
    if (auto *box = qobject_cast<QComboBox *>(watched)) {
        switch (type) {
        case QEvent::Paint:
            if (!m_painting) {
                // Let the box paint itself first, then paint over it.
                m_painting = true;
                // The direct event() call runs the box's own painting without passing the filter
                // again. m_painting lets any paint that reaches the filter meanwhile through
                // untouched. Returning true stops the event from reaching the box a second time.
                static_cast<QObject *>(box)->event(event);
                m_painting = false;
                paintCombo(box);
                return true;
            }
            break;
        case QEvent::Enter:
        case QEvent::HoverEnter:
        case QEvent::HoverMove: {
            // Hover reaches the box also while the pointer is over its edit field, which is not
            // the box.
            const QPointF pos = type == QEvent::Enter ? static_cast<QEnterEvent *>(event)->position()
                                                      : static_cast<QHoverEvent *>(event)->position();
            const QLineEdit *edit = box->lineEdit();
            // The position and the edit's geometry are both in box coordinates, so a point inside
            // a visible edit field does not count as over the box.
            const bool over = !(edit && edit->isVisible() && edit->geometry().contains(pos.toPoint()));
            if (over && m_hot != box) {
                m_hot = box;
                box->update();
            } else if (!over && m_hot == box) {
                m_hot = nullptr;
                box->update();
            }
            break;
        }
        case QEvent::Leave:
        case QEvent::HoverLeave:
            if (m_hot == box) {
                m_hot = nullptr;
                box->update();
            }
            break;
        case QEvent::MouseButtonPress:
            if (static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
                m_pressed = box;
                box->update();
            }
            break;
        case QEvent::MouseButtonRelease:
            if (m_pressed == box) {
                m_pressed = nullptr;
                box->update();
            }
            break;
        case QEvent::EnabledChange:
            box->update();
            break;
        default:
            break;
        }
        return false;
    }
    if (auto *edit = qobject_cast<QLineEdit *>(watched)) {
        // The pointer over a box's edit field is not over the box.
        auto *box = qobject_cast<QComboBox *>(edit->parentWidget());
        if (box && type == QEvent::Enter && m_hot == box) {
            m_hot = nullptr;
            box->update();
        } else if (box && type == QEvent::Leave && box->rect().contains(box->mapFromGlobal(QCursor::pos()))) {
            m_hot = box;
            box->update();
        }
        return false;
    }
    // The list goes with its box: while the box is being destroyed it is no combo box any more.
    if (QComboBox *box = qobject_cast<QComboBox *>(m_popups.value(watched).data())) {
        // The box's list opened or closed.
        if (type == QEvent::Show) {
            m_open = box;
            box->update();
        } else if (type == QEvent::MouseButtonRelease && m_pressed == box) {
            m_pressed = nullptr;
            box->update();
        } else if (type == QEvent::Hide) {
            if (m_open == box)
                m_open = nullptr;
            m_pressed = nullptr;
            box->update();
        }
    }
    return false;
}

void ThemedComboBox::paintCombo(QComboBox *box)
{
    QPainter p(box);
    const QPalette &pal = box->palette();
    const int R = box->width(), B = box->height();
    QStyleOptionComboBox opt;
    opt.initFrom(box);
    opt.editable = box->isEditable();
    const QRect arrow = box->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxArrow, box);
    // The button width runs from the arrow's left edge to the box's right edge; R 120 and arrow
    // left 100 give 20. Without an arrow rect it is 0, and only the frames are drawn.
    const int wb = arrow.isValid() ? R - arrow.left() : 0;
    const QColor bg = pal.color(box->isEditable() ? QPalette::Base : QPalette::Button);
    const QColor border = m_borderColorStyle == 0 ? themeBorderColor() : ComboBoxBorderColor();
    auto frame = [&](const QRect &r, const QColor &c) {
        p.fillRect(QRect(r.left(), r.top(), r.width(), 1), c);
        p.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), c);
        p.fillRect(QRect(r.left(), r.top(), 1, r.height()), c);
        p.fillRect(QRect(r.right(), r.top(), 1, r.height()), c);
    };
    if (wb > 0) {
        // Covers the style's divider between field and button with the background; with R 120 and
        // wb 20 the strip spans x 99 to 100.
        p.fillRect(QRect(R - wb - 1, 2, 2, std::max(B - 4, 0)), bg);
    }
    frame(QRect(1, 1, R - 2, B - 2), bg);
    frame(QRect(0, 0, R, B), border);
    if (wb <= 0)
        return;
    // With R 120 and wb 20 the button spans x 100 to 118, inside the outer border at x 119.
    const QRect button(R - wb, 1, wb - 1, B - 2);
    const ButtonState s = stateOf(box);
    // A state without a picture falls back to the flat button.
    if (m_buttonThemeType != 0 && !m_pictures[s - 1].isNull()) {
        p.drawPixmap(button, m_pictures[s - 1]);
        return;
    }
    // The flat drop button: a face per state and the arrow.
    QColor face = pal.color(QPalette::Button);
    if (s == Hot)
        face = pal.color(QPalette::Midlight);
    else if (s == Pressed)
        face = pal.color(QPalette::Mid);
    p.fillRect(button, face);
    // The left column shows as a divider only while hot or pressed.
    p.fillRect(QRect(button.left(), button.top(), 1, button.height()), s == Normal || s == Disabled ? bg : border);
    QStyleOption arrowOpt;
    arrowOpt.initFrom(box);
    arrowOpt.rect = button.adjusted(2, 0, -1, 0);
    arrowOpt.palette.setColor(QPalette::ButtonText, s == Disabled ? pal.color(QPalette::Disabled, QPalette::ButtonText)
                                                                  : pal.color(QPalette::ButtonText));
    if (s == Disabled)
        arrowOpt.state &= ~QStyle::State_Enabled;
    box->style()->drawPrimitive(QStyle::PE_IndicatorArrowDown, &arrowOpt, &p, box);
}

} // namespace qv
