#pragma once
// Layout helpers the block dialogs share: a frame of labelled boxes above the OK/Exit row.
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

namespace qv {

inline QGroupBox *namedFrame(QWidget *parent, const QString &name, const QString &caption = {})
{
    auto *f = new QGroupBox(caption, parent);
    f->setObjectName(name);
    return f;
}

inline QFont boldFont(const QString &family, qreal points)
{
    QFont f(family);
    f.setPointSizeF(points);
    f.setBold(true);
    return f;
}

// The classic narrow face; where it is missing, the condensed cut of whatever face stands in keeps
// the text about as wide as it was meant to be.
inline QFont narrowFont(qreal points)
{
    QFont f(QStringLiteral("Arial Narrow"));
    f.setPointSizeF(points);
    f.setStretch(QFont::Condensed);
    return f;
}

} // namespace qv
