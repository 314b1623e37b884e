#pragma once
// The program's push button: a caption, an optional back colour and a colour shown while the
// pointer hovers over it. Click is QPushButton::clicked.
#include <QPushButton>
#include <cstdint>

namespace qv {

class XpBs : public QPushButton
{
    Q_OBJECT
public:
    explicit XpBs(const QString &caption = {}, QWidget *parent = nullptr);

    // Colours as stored, 0x00BBGGRR; -1 (the default) keeps the style's own colour.
    void setBackColor(int64_t colour);
    void setHoverColor(int64_t colour);

protected:
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    void applyColour(int64_t colour);
    int64_t m_back = -1, m_hover = -1;
};

} // namespace qv
