/*
 * Runs the "Analysis Chart" window, a 481 by 201 pixel strip chart fed from a StripChart model,
 * with sliders for scroll speed, a manual value and grid steps. A ClockTicker calls tick() at the
 * interval set by HScroll2. tick() passes Label2's text and the parsed lblValue to takeInput().
 * When that returns true, updateGraph() redraws the whole image: background, grid, then the
 * shifted buffer in the chosen draw style. Surface only copies that shared image onto the screen.
 * Because the constructor connects every handler before initChart() runs, the slider and combo box
 * values set there reach the timer and the model through those handlers.
 */
#include "runtime_windows/ui/stripchartwindow.h"

#include "base/ui/colours.h"
#include "base/ui/fixedwindow.h"
#include "controls/ui/pushbutton.h"
#include "controls/ui/themedcombobox.h"
#include "runtime_windows/clockticker.h"
#include "base/numbers.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QScrollBar>

namespace qv {

namespace {

// Pixel size of both the drawing surface and the chart model; initChart() also uses these as the
// grid sliders' maxima.
constexpr int kW = 481, kH = 201;

// Paints the referenced image at the widget's top-left corner. With WA_OpaquePaintEvent set
// nothing is erased first, which works because the image and the widget are the same size.
class Surface : public QWidget
{
public:
    Surface(const QImage &image, QWidget *parent) : QWidget(parent), m_image(image) {}

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.drawImage(0, 0, m_image);
    }

private:
    // This is a reference, so whatever is drawn into the window's m_surface shows on the next
    // paint without any copying.
    const QImage &m_image;
};

// Builds a horizontal scroll bar with range 0 to max inside a settings frame.
QScrollBar *slider(QWidget *parent, const char *name, int max, const QRect &r)
{
    auto *s = new QScrollBar(Qt::Horizontal, parent);
    s->setObjectName(QLatin1String(name));
    s->setRange(0, max);
    s->setGeometry(r);
    return s;
}

QLabel *label(QWidget *parent, const char *name, const QString &text, const QRect &r)
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(QLatin1String(name));
    l->setGeometry(r);
    return l;
}

QGroupBox *frame(QWidget *parent, const QString &title, const QRect &r)
{
    auto *g = new QGroupBox(title, parent);
    g->setGeometry(r);
    return g;
}

} // namespace

StripChartWindow::StripChartWindow(Clock &clock, QWidget *owner)
    : QWidget(owner, kFixedToolWindow)
{
    // The size is given in twips divided by 15 with integer division: 7485 / 15 gives 499 and 3975
    // / 15 gives 265.
    setUpFixedWindow(*this, QStringLiteral("frmSgraph"), QStringLiteral("Analysis Chart"), QSize(7485 / 15, 3975 / 15));

    m_surface = QImage(kW, kH, QImage::Format_RGB32);
    // This is the same background fill that updateGraph() applies before every redraw.
    m_surface.fill(toQColor(0x00400000));
    pGraph = new Surface(m_surface, this);
    pGraph->setObjectName(QStringLiteral("pGraph"));
    pGraph->setGeometry(8, 6, kW, kH);
    pGraph->setAttribute(Qt::WA_OpaquePaintEvent);
    new ThemedComboBox(this); // the flat look of the settings boxes

    QGroupBox *in = frame(this, QStringLiteral("Incoming data"), QRect(8, 210, 110, 48));
    Label2 = label(in, "Label2", QStringLiteral("0"), QRect(8, 20, 94, 20));
    Label2->setAlignment(Qt::AlignCenter);
    Label2->setAutoFillBackground(true);
    QPalette lp = Label2->palette();
    lp.setColor(QPalette::Window, Qt::black);
    lp.setColor(QPalette::WindowText, toQColor(0x0000FF00));
    Label2->setPalette(lp);
    QFont lf(QStringLiteral("Arial"));
    lf.setPointSizeF(9.75);
    lf.setBold(true);
    Label2->setFont(lf);

    QGroupBox *time = frame(this, QStringLiteral("Scrolling Time"), QRect(124, 210, 150, 48));
    // The value is the timer interval, from 0 to 1000.
    HScroll2 = slider(time, "HScroll2", 1000, QRect(8, 22, 100, 17));
    lblTime = label(time, "lblTime", QString(), QRect(112, 20, 34, 20));

    QGroupBox *style = frame(this, QStringLiteral("Draw Style"), QRect(280, 210, 110, 48));
    cboDrawStyle = new QComboBox(style);
    cboDrawStyle->setObjectName(QStringLiteral("cboDrawStyle"));
    cboDrawStyle->addItems({QStringLiteral("Dots"), QStringLiteral("Bars"), QStringLiteral("Line")});
    cboDrawStyle->setGeometry(8, 18, 94, 24);

    Command1 = new PushButton(QStringLiteral("Exit"), this);
    Command1->setButtonStyle(3);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setGeometry(400, 222, 90, 30);

    // These two frames lie below the window's visible area; they work all the same.
    QGroupBox *value = frame(this, QStringLiteral("Graph Value"), QRect(8, 270, 240, 48));
    // The lblValue text beside this slider is what tick() parses as the manual value.
    HScroll1 = slider(value, "HScroll1", 300, QRect(8, 22, 180, 17));
    lblValue = label(value, "lblValue", QString(), QRect(194, 20, 40, 20));
    QGroupBox *grid = frame(this, QStringLiteral("Grid X/Y Steps"), QRect(256, 270, 240, 70));
    label(grid, "lblXCaption", QStringLiteral("X Grid line:"), QRect(8, 18, 70, 20));
    // A maximum of 100 applies only until initChart() raises it to kW, and hsGridY to kH.
    hsGridX = slider(grid, "hsGridX", 100, QRect(80, 20, 110, 17));
    lblXValue = label(grid, "lblXValue", QString(), QRect(196, 18, 40, 20));
    label(grid, "lblYCaption", QStringLiteral("Y Grid line:"), QRect(8, 42, 70, 20));
    hsGridY = slider(grid, "hsGridY", 100, QRect(80, 44, 110, 17));
    lblYValue = label(grid, "lblYValue", QString(), QRect(196, 42, 40, 20));

    // The timer must exist before the connects below and before initChart(), because the HScroll2
    // handler and initChart() both set its interval.
    m_timer = std::make_unique<ClockTicker>(clock, [this] { tick(); });

    connect(cboDrawStyle, &QComboBox::currentIndexChanged, this, [this](int i) { m_chart.setDrawStyle(i); });
    connect(HScroll2, &QScrollBar::valueChanged, this, [this](int v) {
        m_timer->setInterval(v);
        lblTime->setText(QString::number(v));
    });
    connect(HScroll1, &QScrollBar::valueChanged, this, [this](int v) {
        lblValue->setText(QString::number(v));
        m_chart.setGraphValue(v);
    });
    connect(hsGridX, &QScrollBar::valueChanged, this, [this](int v) {
        m_chart.setGridX(v);
        lblXValue->setText(QString::number(v));
    });
    connect(hsGridY, &QScrollBar::valueChanged, this, [this](int v) {
        m_chart.setGridY(v);
        lblYValue->setText(QString::number(v));
    });
    connect(Command1, &QPushButton::clicked, this, &QWidget::close);

    // Runs last so its value changes fire the handlers above. For example, moving HScroll2 from 0
    // to 25 sets the interval to 25 and makes lblTime show "25".
    initChart();
}

StripChartWindow::~StripChartWindow() = default;

bool StripChartWindow::timerActive() const { return m_timer->isActive(); }

void StripChartWindow::initChart()
{
    // Changing the index from 0 to 2 already fires the handler, and the next line sets the same
    // style directly.
    cboDrawStyle->setCurrentIndex(2);
    m_chart.setDrawStyle(2);
    m_chart.init(kW, kH, 20, 20);
    {
        // The painter has its own scope so it ends before the image is used again.
        QPainter p(&m_surface);
        drawGrid(p);
    }
    // This 1000 lasts only until HScroll2->setValue(25) below fires its handler and sets the
    // interval to 25.
    m_timer->setInterval(1000);
    HScroll1->setValue(0);
    // At start lblValue copies Label2's "0". HScroll1 is already 0, so its setValue does not emit
    // and this line supplies the text.
    lblValue->setText(Label2->text());
    // This shows the old value, 0, until the setValue on the next line makes the handler overwrite
    // it with "25".
    lblTime->setText(QString::number(HScroll2->value()));
    HScroll2->setValue(25);
    hsGridX->setMaximum(kW);
    hsGridY->setMaximum(kH);
    lblXValue->setText(QString::number(hsGridX->value()));
    lblYValue->setText(QString::number(hsGridY->value()));
}

void StripChartWindow::tick()
{
    QString box = Label2->text();
    // takeInput() may rewrite box, which goes back into Label2. A manual value that toInt16()
    // cannot give as a number becomes 0.
    const bool fits = m_chart.takeInput(box, toInt16(leadingNumber(lblValue->text())).value_or(0));
    Label2->setText(box);
    // The surface is repainted only when takeInput() reports true.
    if (fits)
        updateGraph();
}

void StripChartWindow::drawGrid(QPainter &p)
{
    // Example: with a width of 481 and a step of 20, vertical lines fall at x = 0, 20, up to 480,
    // which makes 25 lines.
    p.setPen(QPen(toQColor(kSysButtonFace, palette()), 1));
    const int w = m_chart.width(), h = m_chart.height();
    // The classic line leaves out its end point.
    for (int x = 0, step = m_chart.usedGridX(); x <= w; x += step)
        p.drawLine(x, 0, x, h - 1);
    // With a height of 201 and a step of 20, horizontal lines fall at y = 0 to 200, which makes 11
    // lines.
    for (int y = 0, step = m_chart.usedGridY(); y <= h; y += step)
        p.drawLine(0, y, w - 1, y);
}

void StripChartWindow::updateGraph()
{
    QPainter p(&m_surface);
    m_surface.fill(toQColor(0x00400000));
    drawGrid(p);
    // The shift happens before the buffer is read, so the drawing shows the buffer after this
    // tick's move.
    m_chart.shift();
    const QVector<int16_t> &buffer = m_chart.buffer();
    const int n = int(buffer.size());
    const int h = m_chart.height();
    const QColor cyan = toQColor(0x00FFFF00);
    p.setPen(QPen(cyan, 1));
    switch (m_chart.drawStyle()) {
    // Each column x gets one point at the row that rowOf() gives for buffer[x].
    case StripChart::Dots:
        m_points.resize(n);
        for (int x = 0; x < n; ++x)
            m_points[x] = QPoint(x, m_chart.rowOf(buffer.at(x)));
        p.drawPoints(m_points);
        break;
    // Each column gets a line from its value row down to the bottom edge, then a point of a second
    // colour on its top.
    case StripChart::Bars:
        m_bars.resize(n);
        m_points.resize(n);
        for (int x = 0; x < n; ++x) {
            const int y = m_chart.rowOf(buffer.at(x));
            m_bars[x] = QLine(x, y, x, h);
            m_points[x] = QPoint(x, y);
        }
        p.drawLines(m_bars);
        p.setPen(QPen(toQColor(0x000000FF), 1));
        p.drawPoints(m_points);
        break;
    case StripChart::Line:
        // The first column only sets the starting point: the segment from column 0 to 1 is
        // never drawn.
        if (n > 0)
            p.drawPoint(0, m_chart.rowOf(buffer.at(0)));
        // With n = 481, columns 1 to 480 give 480 polyline vertices.
        if (n > 1) {
            m_points.resize(n - 1);
            for (int x = 1; x < n; ++x)
                m_points[x - 1] = QPoint(x, m_chart.rowOf(buffer.at(x)));
            p.drawPolyline(m_points);
        }
        break;
    default:
        break;
    }
    // The painter ends before update() so the image is finished when pGraph paints it.
    p.end();
    pGraph->update();
}

} // namespace qv
