#pragma once
// The workspace: draws the open flowchart (grid dots, connectors, the selection frame and the
// blocks in their shapes, colours and captions). It keeps no drawing of its own; every paint
// reads the Document, and only what lies in the exposed area is drawn.
#include <QPointer>
#include <QRegion>
#include <QWidget>

#include "base/framepacer.h"
#include "document/document.h"
#include "document/ui/fontmeasurer.h"

namespace qv {


class WorkspaceView : public QWidget
{
    Q_OBJECT
public:
    // Unless the document already has a text measurer, the view gives it one that measures in
    // the window's fonts (caption widening and connector labels).
    explicit WorkspaceView(Document *doc, QWidget *parent = nullptr);
    ~WorkspaceView() override;

    Document *document() const { return m_doc; }
    void setDocument(Document *doc);
    // The clock that paces the repaints of small areas (the frame a run moves at every block) to
    // the screen's refresh; null: the system clock.
    void setClock(Clock *clock) { m_areaPacer.setClock(clock); }

    // Grid dots every gridStep pixels while gridOn (step 0 or 1: none).
    bool gridOn() const { return m_gridOn; }
    void setGridOn(bool on);
    int gridStep() const { return m_gridStep; }
    void setGridStep(int step);

    // Colour the area of a block's surface outside its shape is cleared to (the main window's
    // background colour).
    void setSurfaceBackground(const QColor &c);
    // Colour of connector lines, dots and arrow heads.
    void setConnectorColor(const QColor &c);

    // Surface index of the topmost visible block at a workspace point, -1 when none.
    int surfaceAt(const QPoint &pos) const;

    // Paints one block into a painter whose origin is the block's top-left corner.
    static void paintBlock(QPainter &p, const Block &b, const QPalette &palette, const QColor &surfaceBackground);

    QSize sizeHint() const override { return QSize(800, 600); }

signals:
    // A mouse press on a block (its surface index) or on the empty workspace.
    void blockPressed(int surfaceIndex, Qt::MouseButton button, const QPoint &pos);
    void blockDoubleClicked(int surfaceIndex);
    void workspacePressed(Qt::MouseButton button, const QPoint &pos);

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    void paintConnectors(QPainter &p, const QRegion &exposed);
    void paintConnectorCaptions(QPainter &p, const QRegion &exposed);
    void repaintChangedAreas();
    static QRegion frameArea(const SelectionFrame &frame);

    QPointer<Document> m_doc;
    // Wheel turns not yet scrolled, horizontal and vertical: in wheel units and in pixels.
    int m_angleRest[2] = {0, 0};
    int m_pixelRest[2] = {0, 0};
    bool m_gridOn = true;
    int m_gridStep = 10;
    QColor m_surfaceBackground = Qt::white;
    QColor m_connectorColor = QColor(62, 62, 66);
    QMetaObject::Connection m_changedConn;
    QMetaObject::Connection m_areaConn;
    QMetaObject::Connection m_selectorConn;
    // Changed since the last repaint was asked for (a run moves the frame at every block: the
    // repaints keep pace with the screen).
    QRegion m_changedArea;
    bool m_frameChanged = false;
    QRegion m_frameDrawn; // where paints drew the frame since the last repaint was asked for it
    // The window whose repaints this view joins: the frame may move on between asking for a
    // repaint and the window painting it.
    QPointer<QWidget> m_paintingWindow;
    FramePacer m_areaPacer;
    FontTextMeasurer m_measurer;
};

} // namespace qv
