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

} // namespace qv
