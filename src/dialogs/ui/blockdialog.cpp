#include "dialogs/ui/blockdialog.h"
#include "controls/ui/themedcombobox.h"

#include "controls/ui/smoothscrollbar.h"
#include "controls/ui/pushbutton.h"
#include "base/ui/placement.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTextEdit>

namespace qv {

BlockDialog::BlockDialog(const DialogSpec &spec, DialogContext &ctx, QWidget *owner)
    : QDialog(owner, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , m_spec(spec)
    , m_ctx(ctx)
{
    setObjectName(spec.name);
    if (owner)
        setWindowIcon(owner->window()->windowIcon());
    // Every dialog's combo boxes get the program's flat look; it takes them when the dialog first shows.
    new ThemedComboBox(this);
}

BlockDialog::~BlockDialog() = default;

void BlockDialog::activate()
{
    refillFromRecents(m_spec, *this, m_ctx.recents);
    activateExtra();
}

QWidget *BlockDialog::control(const QString &name) const
{
    if (name.isEmpty())
        return nullptr;
    return findChild<QWidget *>(name);
}

bool BlockDialog::hasControl(const QString &name) const { return control(name) != nullptr; }

QString BlockDialog::text(const QString &name) const
{
    QWidget *w = control(name);
    if (auto *e = qobject_cast<QLineEdit *>(w))
        return e->text();
    if (auto *c = qobject_cast<QComboBox *>(w))
        return c->currentText();
    if (auto *t = qobject_cast<QPlainTextEdit *>(w))
        return t->toPlainText();
    if (auto *t = qobject_cast<QTextEdit *>(w))
        return t->toPlainText();
    if (auto *l = qobject_cast<QLabel *>(w))
        return l->text();
    if (auto *b = qobject_cast<QAbstractButton *>(w))
        return b->text();
    return {};
}

bool BlockDialog::setText(const QString &name, const QString &value)
{
    QWidget *w = control(name);
    if (auto *e = qobject_cast<QLineEdit *>(w)) {
        e->setText(value);
    } else if (auto *c = qobject_cast<QComboBox *>(w)) {
        if (c->isEditable()) {
            c->setEditText(value);
        } else {
            const int i = c->findText(value, Qt::MatchExactly);
            if (i < 0)
                return false;
            c->setCurrentIndex(i);
        }
    } else if (auto *t = qobject_cast<QPlainTextEdit *>(w)) {
        t->setPlainText(value);
    } else if (auto *t = qobject_cast<QTextEdit *>(w)) {
        t->setPlainText(value);
    } else if (auto *l = qobject_cast<QLabel *>(w)) {
        l->setText(value);
    } else if (auto *b = qobject_cast<QAbstractButton *>(w)) {
        b->setText(value);
    } else {
        return false;
    }
    return true;
}

bool BlockDialog::checked(const QString &name) const
{
    if (auto *b = qobject_cast<QAbstractButton *>(control(name)))
        return b->isChecked();
    return false;
}

bool BlockDialog::setChecked(const QString &name, bool on)
{
    auto *b = qobject_cast<QAbstractButton *>(control(name));
    if (!b || !b->isCheckable())
        return false;
    if (!on && b->autoExclusive()) {
        // An exclusive option button cannot be switched off by itself; "0" turns this one off only.
        b->setAutoExclusive(false);
        b->setChecked(false);
        b->setAutoExclusive(true);
        return true;
    }
    b->setChecked(on);
    return true;
}

int BlockDialog::index(const QString &name) const
{
    if (auto *c = qobject_cast<QComboBox *>(control(name)))
        return c->currentIndex();
    return -1;
}

bool BlockDialog::setIndex(const QString &name, int i)
{
    auto *c = qobject_cast<QComboBox *>(control(name));
    if (!c || i < -1 || i >= c->count())
        return false;
    c->setCurrentIndex(i);
    return true;
}

std::optional<int> BlockDialog::number(const QString &name) const
{
    QWidget *w = control(name);
    if (auto *s = qobject_cast<SmoothScrollBar *>(w))
        return s->Value();
    if (auto *s = qobject_cast<QAbstractSlider *>(w))
        return s->value();
    if (auto *s = qobject_cast<QSpinBox *>(w))
        return s->value();
    return std::nullopt;
}

bool BlockDialog::setNumber(const QString &name, int value)
{
    QWidget *w = control(name);
    if (auto *s = qobject_cast<SmoothScrollBar *>(w)) {
        if (value < s->Min() || value > s->Max())
            return false;
        s->setValue(value);
        return true;
    }
    if (auto *s = qobject_cast<QAbstractSlider *>(w)) {
        if (value < s->minimum() || value > s->maximum())
            return false;
        s->setValue(value);
        return true;
    }
    if (auto *s = qobject_cast<QSpinBox *>(w)) {
        if (value < s->minimum() || value > s->maximum())
            return false;
        s->setValue(value);
        return true;
    }
    return false;
}

void BlockDialog::replaceItems(const QString &name, const QStringList &items)
{
    auto *c = qobject_cast<QComboBox *>(control(name));
    if (!c)
        return;
    const QString kept = c->currentText();
    // clear() and the first addItem() change an editable box's text: put it back afterwards.
    const QSignalBlocker block(c);
    c->clear();
    c->addItems(items);
    if (c->isEditable()) {
        c->setCurrentIndex(-1);
        c->setEditText(kept);
    }
}

QLabel *BlockDialog::label(const QString &name, const QString &caption)
{
    auto *l = new QLabel(caption, this);
    l->setObjectName(name);
    return l;
}

QComboBox *BlockDialog::combo(const QString &name, bool editable)
{
    auto *c = new QComboBox(this);
    c->setObjectName(name);
    c->setEditable(editable);
    if (editable) {
        c->setInsertPolicy(QComboBox::NoInsert);
        // What the user typed is what OK stores: no inline completion from the remembered entries
        // (typing "3" must not become a remembered "300"), and with no completer a typed "Count" is
        // never matched to the list's "count" either. The drop-down still offers the list.
        c->setCompleter(nullptr);
        c->setCurrentIndex(-1);
        c->setEditText(QString());
    }
    c->setMinimumContentsLength(8);
    c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    return c;
}

QLineEdit *BlockDialog::lineEdit(const QString &name, const QString &initial)
{
    auto *e = new QLineEdit(initial, this);
    e->setObjectName(name);
    return e;
}

QCheckBox *BlockDialog::checkBox(const QString &name, const QString &caption)
{
    auto *c = new QCheckBox(caption, this);
    c->setObjectName(name);
    return c;
}

PushButton *BlockDialog::button(const QString &name, const QString &caption)
{
    auto *b = new PushButton(caption, this);
    b->setObjectName(name);
    b->setButtonStyle(3);
    b->setAutoDefault(false);
    return b;
}

QWidget *BlockDialog::okExitRow()
{
    auto *row = new QWidget(this);
    auto *h = new QHBoxLayout(row);
    h->setContentsMargins(0, 0, 0, 0);
    h->addStretch(1);
    PushButton *ok = button(m_spec.okButton, QStringLiteral("OK"));
    ok->setParent(row);
    h->addWidget(ok);
    connect(ok, &QAbstractButton::clicked, this, &BlockDialog::okClicked);
    if (!m_spec.exitButton.isEmpty()) {
        PushButton *exit = button(m_spec.exitButton, QStringLiteral("Exit"));
        exit->setParent(row);
        h->addWidget(exit);
        connect(exit, &QAbstractButton::clicked, this, &BlockDialog::exitClicked);
    }
    return row;
}

namespace {

// The layouts cache their hints; a change to what they measure needs a fresh look.
void invalidateLayouts(QWidget *window)
{
    for (QLayout *l : window->findChildren<QLayout *>())
        l->invalidate();
}

} // namespace

QSize BlockDialog::fittedSize(const QSize &wanted)
{
    // A text box asks a layout for room for 17 characters and a wrapped label for a wide, flat block
    // of text: a window sized by those asks grows far past its design. For the width, a text box asks
    // here for its text or 8 characters (as a combo box does) and a wrapped label for its longest
    // word; the height then follows from the width, so a wrapped label gets the lines it needs.
    struct Kept
    {
        QWidget *widget;
        int maximumWidth;
    };
    QList<Kept> kept;
    const auto bound = [&kept](QWidget *w, int width) {
        if (width < w->maximumWidth()) {
            kept.append({w, w->maximumWidth()});
            w->setMaximumWidth(width);
        }
    };
    for (QLineEdit *e : findChildren<QLineEdit *>()) {
        if (qobject_cast<QComboBox *>(e->parentWidget()))
            continue; // a combo box's own text box
        const QFontMetrics fm(e->font());
        const int text = std::max(fm.horizontalAdvance(e->displayText()), 8 * fm.averageCharWidth());
        bound(e, std::max(e->minimumSizeHint().width(), text + 16));
    }
    for (QLabel *l : findChildren<QLabel *>())
        if (l->wordWrap())
            bound(l, l->minimumSizeHint().width());
    invalidateLayouts(this);
    const int width = std::max(wanted.width(), sizeHint().expandedTo(minimumSizeHint()).width());
    for (const Kept &k : kept)
        k.widget->setMaximumWidth(k.maximumWidth);
    invalidateLayouts(this);

    int height = sizeHint().expandedTo(minimumSizeHint()).height();
    if (layout() && layout()->hasHeightForWidth())
        height = std::max(minimumSizeHint().height(), layout()->totalHeightForWidth(width));
    return {width, std::max(wanted.height(), height)};
}

void BlockDialog::setTwipSize(int width, int height)
{
    // Twips are 15 to a pixel; the classic size includes the tool window's frame and title strip.
    setFixedSize(fittedSize(QSize(width / 15 - 8, height / 15 - 28)));
}

void BlockDialog::setTwipSize(int width, int height, const QList<QWidget *> &pages)
{
    // The window's size is fixed, so it must hold whichever page is shown later, not only the one
    // shown now.
    QList<bool> wasShown;
    for (QWidget *page : pages)
        wasShown << !page->isHidden();
    QSize needed(width / 15 - 8, height / 15 - 28);
    for (QWidget *shown : pages) {
        for (QWidget *page : pages)
            page->setVisible(page == shown);
        invalidateLayouts(this);
        needed = needed.expandedTo(fittedSize(needed));
    }
    for (qsizetype i = 0; i < pages.size(); ++i)
        pages.at(i)->setVisible(wasShown.at(i));
    invalidateLayouts(this);
    setFixedSize(needed);
}

QVBoxLayout *BlockDialog::stillPage()
{
    m_stillPage = new QWidget(this);
    auto *outer = new QGridLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(m_stillPage, 0, 0, Qt::AlignLeft | Qt::AlignTop);
    return new QVBoxLayout(m_stillPage);
}

void BlockDialog::setStillSize(const QSize &wanted)
{
    const QSize size = fittedSize(wanted);
    if (m_stillPage)
        m_stillPage->setFixedSize(size);
    resize(size);
}

void BlockDialog::reject()
{
    emit exitClicked();
}

void BlockDialog::closeEvent(QCloseEvent *event)
{
    event->ignore();
    emit exitClicked();
}

void BlockDialog::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e); // centred on the main window
    if (m_spec.centredOnScreen)
        placeOnce(*this, m_placed, FirstPlace::CentredOnScreen);
}

bool BlockDialog::event(QEvent *e)
{
    if (e->type() == QEvent::WindowActivate && isVisible())
        activate();
    return QDialog::event(e);
}

} // namespace qv
