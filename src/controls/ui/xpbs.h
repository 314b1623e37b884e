#pragma once
// The program's push button: a caption, an optional back colour and a colour shown while the
// pointer hovers over it. Click is QPushButton::clicked.
#include <QPushButton>
#include <QColor>

namespace qv {

class XpBs : public QPushButton
{
    Q_OBJECT
public:
    explicit XpBs(const QString &caption = {}, QWidget *parent = nullptr);

    // An invalid colour (the default) keeps the style's own colour.
    void setBackColor(const QColor &colour);
    void setHoverColor(const QColor &colour);

protected:
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    void applyColour(const QColor &colour);
    QColor m_back, m_hover;
};

} // namespace qv
