/*
 * Provides the text conversions behind the flowchart file format. Each line is decoded as ASCII or
 * UTF-8, falling back to one character per byte. Floats are written in a short form that reads
 * back exactly. Carriage returns in parameters are escaped, and integers get a fast parse.
 * LineReader cuts a QIODevice into CR-terminated lines, reading 64 KiB chunks into one buffer and
 * refusing lines over a set length. The views it returns point into that buffer.
 */
#include "document/kqmformat.h"

#include <QStringDecoder>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace qv::kqm {

namespace {

// Windows-1252 0x80..0x9F; the undefined bytes keep their own value.
const char16_t kCp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

bool isAscii(QByteArrayView bytes)
{
    for (const char c : bytes)
        if (uchar(c) >= 0x80)
            return false;
    return true;
}

} // namespace

QString decodeLine(QByteArrayView bytes)
{
    // Pure ASCII is copied directly; Latin-1 gives the same code points for these bytes.
    if (isAscii(bytes))
        return QString::fromLatin1(bytes.data(), bytes.size());
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    // The strict UTF-8 result is used only when the whole line decodes without error; otherwise
    // the whole line is decoded again byte by byte.
    if (!utf8.hasError())
        return text;
    text.resize(bytes.size());
    QChar *out = text.data();
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const uchar b = uchar(bytes[i]);
        // Bytes 0x80..0x9F go through the table, and every other byte becomes the code point with
        // its own value.
        out[i] = (b >= 0x80 && b < 0xA0) ? QChar(kCp1252High[b - 0x80]) : QChar(b);
    }
    return text;
}

QString floatText(float value)
{
    // Zero and non-finite values are both written as "0".
    if (value == 0)
        return QStringLiteral("0");
    if (!std::isfinite(value))
        return QStringLiteral("0");
    // Whole pixels, the normal case.
    if (std::fabs(value) < 1e7f && value == std::trunc(value))
        return QString::number(qint32(value));
    char buf[64];
    int digits = 1;
    // Finds the fewest significant digits, up to 7, that read back through strtof as the same
    // float. Example: 12.5f needs 3 digits.
    for (; digits <= 7; ++digits) {
        std::snprintf(buf, sizeof buf, "%.*g", digits, double(value));
        if (std::strtof(buf, nullptr) == value)
            break;
    }
    if (digits > 7)
        digits = 7;
    // Plain form up to 7 integer digits, exponent form beyond (as the classic Single text did).
    const double mag = std::fabs(double(value));
    QString s;
    // Example: 1.5e8f reads back with 2 digits, prints as "1.5E+08" and stays in that form after
    // trimming.
    if (mag >= 1e7 || mag < 1e-5) {
        std::snprintf(buf, sizeof buf, "%.*E", digits - 1, double(value));
        // "1.500000E+08" -> mantissa without trailing zeros, exponent with at least two digits.
        QString t = QString::fromLatin1(buf);
        const qsizetype e = t.indexOf(u'E');
        QString mant = t.left(e);
        QString ex = t.mid(e + 1);
        if (mant.contains(u'.')) {
            while (mant.endsWith(u'0'))
                mant.chop(1);
            if (mant.endsWith(u'.'))
                mant.chop(1);
        }
        const QChar sign = ex.at(0);
        QString num = ex.mid(1);
        while (num.size() > 2 && num.startsWith(u'0'))
            num.remove(0, 1);
        s = mant + u'E' + sign + num;
    } else {
        std::snprintf(buf, sizeof buf, "%.*f", 10, double(value));
        // Round to `digits` significant digits in decimal, then trim.
        const int intDigits = mag >= 1 ? int(std::floor(std::log10(mag))) + 1 : 0;
        int decimals = digits - intDigits;
        if (mag < 1) {
            // Leading zeros after the point do not count as significant.
            const int lead = int(-std::floor(std::log10(mag))) - 1;
            decimals = digits + lead;
        }
        if (decimals < 0)
            decimals = 0;
        std::snprintf(buf, sizeof buf, "%.*f", decimals, double(value));
        s = QString::fromLatin1(buf);
        if (s.contains(u'.')) {
            while (s.endsWith(u'0'))
                s.chop(1);
            if (s.endsWith(u'.'))
                s.chop(1);
        }
        if (s == QLatin1String("-0"))
            s = QStringLiteral("0");
    }
    return s;
}

QString encodeParam(const QString &text)
{
    // Text without a CR is returned unchanged, including any lone LF in it.
    if (!text.contains(u'\r'))
        return text;
    QString out;
    out.reserve(text.size() + 8);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // A CR, or a CR followed by LF, becomes the four-character marker, so "a\r\nb" is written
        // as "a[\n]b".
        if (c == u'\r') {
            if (i + 1 < text.size() && text.at(i + 1) == u'\n')
                ++i;
            out += QStringLiteral("[\\n]");
        } else {
            out += c;
        }
    }
    return out;
}

QString decodeParam(const QString &line)
{
    if (!line.contains(u'['))
        return line;
    // Only the marker is a line break; a lone LF read with the line stays part of its text.
    QString t = line;
    // The marker is matched case-insensitively, and each one becomes CRLF.
    return t.replace(QStringLiteral("[\\n]"), QStringLiteral("\r\n"), Qt::CaseInsensitive);
}

LineReader::LineReader(QIODevice *device, qsizetype maxLineBytes) : m_dev(device), m_max(maxLineBytes) {}

bool LineReader::fill()
{
    if (m_eof)
        return false;
    // Drops the bytes already consumed before appending, so the buffer holds only unread data plus
    // the new chunk.
    if (m_pos > 0) {
        m_buf.remove(0, m_pos);
        m_pos = 0;
    }
    const qint64 chunk = 64 * 1024;
    const qsizetype old = m_buf.size();
    m_buf.resize(old + chunk);
    const qint64 got = m_dev->read(m_buf.data() + old, chunk);
    // A read error ends input for good; the message is stored, and nextBytes returns false from
    // then on.
    if (got < 0) {
        m_buf.resize(old);
        m_eof = true;
        m_error = QStringLiteral("Read error: %1").arg(m_dev->errorString());
        return false;
    }
    m_buf.resize(old + qsizetype(got));
    // A read that returns zero bytes marks end of input.
    if (got == 0)
        m_eof = true;
    return got > 0;
}

bool LineReader::next(QString *line)
{
    QByteArrayView bytes;
    if (!nextBytes(&bytes))
        return false;
    *line = decodeLine(bytes);
    return true;
}

bool LineReader::nextBytes(QByteArrayView *line)
{
    if (!m_error.isEmpty())
        return false;
    qsizetype scan = m_pos;
    for (;;) {
        // Only CR ends a line; an LF is skipped just after a CR, and a lone LF stays part of the
        // line.
        const qsizetype cr = m_buf.indexOf('\r', scan);
        if (cr >= 0) {
            // A CR at the very end of the buffer: look at the next byte before deciding.
            if (cr + 1 >= m_buf.size() && !m_eof) {
                // fill moves m_pos to 0, so the CR's offset is kept relative to m_pos and the scan
                // resumes at the same byte.
                const qsizetype rel = cr - m_pos;
                fill();
                if (!m_error.isEmpty())
                    return false;
                scan = m_pos + rel;
                continue;
            }
            *line = QByteArrayView(m_buf).sliced(m_pos, cr - m_pos);
            m_pos = cr + 1;
            if (m_pos < m_buf.size() && m_buf.at(m_pos) == '\n')
                ++m_pos;
            ++m_lineNo;
            return true;
        }
        // The limit applies only while no CR has been found, so an unbroken stretch longer than
        // m_max stops reading instead of growing the buffer without bound.
        if (m_buf.size() - m_pos > m_max) {
            m_error = QStringLiteral("Line %1 is longer than %2 bytes.").arg(m_lineNo + 1).arg(m_max);
            return false;
        }
        if (m_eof) {
            // Once everything has been consumed at end of input, there is no more line; a final
            // line without a CR is still returned.
            if (m_pos >= m_buf.size())
                return false;
            *line = QByteArrayView(m_buf).sliced(m_pos);
            m_pos = m_buf.size();
            ++m_lineNo;
            return true;
        }
        // Rescanning starts after the bytes already searched, at the same offset relative to m_pos
        // once fill has compacted.
        const qsizetype rel = m_buf.size() - m_pos;
        fill();
        if (!m_error.isEmpty())
            return false;
        scan = m_pos + rel;
    }
}

bool plainWholeNumber(QByteArrayView bytes, double *value)
{
    qsizetype i = 0;
    const qsizetype n = bytes.size();
    auto blank = [&](qsizetype k) { return k < n && (bytes[k] == ' ' || bytes[k] == '\t'); };
    while (blank(i))
        ++i;
    bool negative = false;
    if (i < n && (bytes[i] == '-' || bytes[i] == '+')) {
        negative = bytes[i] == '-';
        ++i;
    }
    const qsizetype start = i;
    qint64 v = 0;
    while (i < n && bytes[i] >= '0' && bytes[i] <= '9') {
        // Returns false at the 16th digit, so the quick path handles at most 15 digits and the
        // result stays exact in a double.
        if (i - start >= 15)
            return false;
        v = v * 10 + (bytes[i] - '0');
        ++i;
    }
    if (i == start)
        return false;
    // Blanks may stand inside a number; whatever follows them must end it for this shortcut.
    while (blank(i))
        ++i;
    if (i < n) {
        const char c = bytes[i];
        // Example: " 42 <--LINES" gives 42, but "4 2", "1.5" and "1E3" return false and go to the
        // general parser.
        if ((c >= '0' && c <= '9') || c == '.' || c == 'e' || c == 'E' || c == 'd' || c == 'D' || c == '\n' || c == '&')
            return false;
    }
    *value = negative ? -double(v) : double(v);
    return true;
}

} // namespace qv::kqm
