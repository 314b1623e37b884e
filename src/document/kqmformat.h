#pragma once
// The pieces of the Plovaprogram file format: how lines are split and decoded, how numbers are
// written, and the fixed texts. The reader and writer themselves live with Document.
#include <QByteArray>
#include <QByteArrayView>
#include <QIODevice>
#include <QString>

namespace qv::kqm {

// Between a value and its label: seven spaces, a TAB, a space and "<--".
inline const QString kSeparator = QStringLiteral("       \t <--");
inline const QString kBlankLine = QStringLiteral("  ");
inline const QString kLinesHeader = QStringLiteral("---- LINES ---- from,to ----");
inline const QString kReserved1 = QStringLiteral("-reserved 1-");
inline const QString kReserved2 = QStringLiteral("-reserved 2-");
inline const QString kLineReserved = QStringLiteral("reserved 1");

// A line's bytes as text: UTF-8 when they are valid UTF-8, otherwise Windows-1252 byte for
// byte (the five bytes that code page leaves undefined map to the control characters of the
// same value), so no byte is lost.
QString decodeLine(QByteArrayView bytes);

// Single-precision position as the file writes it: the shortest text of at most seven
// significant digits that reads back as the same value, "." as the decimal point, no exponent
// below 1E+07 ("120", "-9", "12.5", "1E+08").
QString floatText(float value);

// A parameter as stored on its line: a CR LF pair, and a lone CR (which would end the line),
// becomes the four characters "[\n]". A lone LF is written as it is: a line does not end there,
// so it reads back as the same lone LF.
QString encodeParam(const QString &text);
// A parameter line back to its text: "[\n]" in any case becomes CR LF; a lone LF stays.
QString decodeParam(const QString &line);

// The common case of a numeric line, a plain whole number such as "120" or "-9" followed by
// nothing or by a label, read without building a text. False when the line needs the full rule.
bool plainWholeNumber(QByteArrayView bytes, double *value);

// Reads the lines of a device one at a time. A line ends at CR LF or at a lone CR; a lone LF
// belongs to the line. A last line without an ending still counts.
class LineReader
{
public:
    explicit LineReader(QIODevice *device, qsizetype maxLineBytes = 64 * 1024 * 1024);
    // False at the end of the input or on an error (then error() is not empty).
    bool next(QString *line);
    // The same, as the raw bytes; valid until the next call.
    bool nextBytes(QByteArrayView *line);
    const QString &error() const { return m_error; }
    qint64 lineNumber() const { return m_lineNo; }

private:
    bool fill();

    QIODevice *m_dev;
    qsizetype m_max;
    QByteArray m_buf;
    qsizetype m_pos = 0;
    bool m_eof = false;
    qint64 m_lineNo = 0;
    QString m_error;
};

} // namespace qv::kqm
