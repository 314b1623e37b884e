#include "base/ui/drawnpicture.h"

#include <QHash>
#include <QPainter>

namespace qv {

QPixmap drawnPicture(const QString &key, const QSize &size, const std::function<void(QPainter &)> &draw)
{
    // Kept until the process ends (never destroyed after the application object).
    static auto *cache = new QHash<QString, QPixmap>;
    const auto it = cache->constFind(key);
    if (it != cache->constEnd())
        return *it;
    QPixmap pm(size);
    pm.fill(Qt::transparent);
    {
        QPainter p(&pm);
        p.setRenderHint(QPainter::Antialiasing);
        draw(p);
    }
    cache->insert(key, pm);
    return pm;
}

} // namespace qv
