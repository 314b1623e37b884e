#pragma once
// Connectors: the record Connector (which blocks it joins, its caption, and where it is drawn) and
// ConnectorCollection, the connectors of one flowchart in creation order. Order matters: the file
// is written in it and the interpreter takes the first matching connector in it.
#include <QLineF>
#include <QObject>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <memory>
#include <vector>

namespace qv {

class Document;

// What the workspace shows of one connector. Only data: the view draws it.
struct ConnectorDrawing
{
    QPointF p1;           // start point (X1, Y1)
    QPointF p2;           // end point (X2, Y2), on the end block
    QRectF label;         // caption label, sized to its text
    QRectF dot;           // the dot centred on the end point
    QLineF legUp;         // first arrow leg
    QLineF legDown;       // second arrow leg
    bool lineShown = false;
    bool arrowShown = false; // dot and both legs
    bool labelShown = false;
};

class Connector
{
public:
    explicit Connector(Document *doc = nullptr) : m_doc(doc) {}

    const QString &fromTag() const { return m_from; }
    void setFromTag(const QString &tag);
    const QString &toTag() const { return m_to; }
    void setToTag(const QString &tag);
    const QString &caption() const { return m_caption; }
    // Stores the caption; on a drawn connector also resizes the label and shows it only while
    // the caption is not empty.
    void setCaption(const QString &text);

    // Recomputes the end points, the label position and the arrow head from the two blocks.
    // Does nothing for a connector without drawing. False (with a description) when a tag names
    // no block or a block has no surface; nothing changes then.
    bool updateDrawing(QString *error = nullptr);

    // Index shared by the connector's drawing elements (1, 2, ...); 0 without drawing.
    int lineIndex() const { return m_index; }
    bool isDrawn() const { return m_index > 0; }
    const ConnectorDrawing &drawing() const { return m_draw; }
    // How many times the arrow head has been placed (a redraw that changes nothing does not).
    int arrowDrawCount() const { return m_arrowDraws; }

private:
    friend class ConnectorCollection;
    void drawArrow();

    Document *m_doc;
    QString m_from;
    QString m_to;
    QString m_caption;
    int m_index = 0;
    int m_arrowDraws = 0;
    bool m_everPlaced = false;
    ConnectorDrawing m_draw;
};

class ConnectorCollection : public QObject
{
    Q_OBJECT
public:
    explicit ConnectorCollection(Document *doc);
    ~ConnectorCollection() override;

    using Storage = std::vector<std::unique_ptr<Connector>>;

    // Creates and appends a connector (and, while blocks are drawn, draws it). nullptr with
    // linkError "Cannot make a link!!!!" when a tag is empty. When the connector was appended
    // but could not be drawn (a tag names no block), *drawError describes why.
    Connector *addConnector(const QString &fromTag, const QString &toTag, const QString &caption, QString *drawError = nullptr);
    void setConnectorCaption(const QString &fromTag, const QString &toTag, const QString &caption);
    // The connector at a position from 1; nullptr outside 1..count.
    Connector *item(int position) const;
    int count() const { return int(m_lines.size()); }
    bool remove(int position);
    // Deletes every connector between the blocks of the two surfaces, either direction.
    void deleteLine(int fromSurface, int toSurface);
    void updateAllConnectors();
    void updateConnectorsOf(const QString &tagId);

    Storage::const_iterator begin() const { return m_lines.begin(); }
    Storage::const_iterator end() const { return m_lines.end(); }

    void clear();

    // Goes up with every change of which connectors there are, of their order and of the blocks
    // they join (captions excepted): what has been worked out from them is stale when it moved.
    quint64 revision() const { return m_revision; }

signals:
    void linkError(const QString &message);

private:
    friend class Connector;
    void touch() { ++m_revision; }

    Document *m_doc;
    Storage m_lines;
    quint64 m_revision = 0;
};

} // namespace qv
