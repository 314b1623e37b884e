#pragma once
// The HTTP client of the IOT and EMAIL blocks: QNetworkAccessManager GETs with a time-out.
#include "engine/effects_data.h"
#include <QObject>

class QNetworkAccessManager;

namespace qv {

class QtWebRequester : public QObject, public WebRequester
{
    Q_OBJECT
public:
    explicit QtWebRequester(QObject *parent = nullptr);
    bool isOnLine(const QUrl &target) override;
    void get(const QUrl &url, int timeoutMs, std::function<void(const WebResult &)> done) override;

private:
    QNetworkAccessManager *m_manager;
};

} // namespace qv
