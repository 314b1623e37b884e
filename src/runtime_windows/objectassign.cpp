/*
 * Carries out one "target = value" line against a window that it reaches only through
 * GuiObjectAccess. A dotted target writes OBJECT.PROPERTY from the value. An undotted target reads
 * the OBJECT.PROPERTY named in the value into the variable named by the target. The Assignment
 * reports refusals itself through env.messages. A GuiPropertyError, whether thrown here or by the
 * window, unwinds to processObjectDefinition, which reports its description; both paths return
 * false.
 */
#include "runtime_windows/objectassign.h"

#include "engine/variables.h"
#include "runtime_windows/picturepath.h"
#include "base/messages.h"
#include "base/numbers.h"
#include "base/textutil.h"

#include <cmath>

namespace qv {

namespace {

const GuiPropertyError kNotSupported{QStringLiteral("Object doesn't support this property or method"), 438};
const GuiPropertyError kTypeMismatch{QStringLiteral("Type mismatch"), 13};
const GuiPropertyError kOverflowError{QStringLiteral("Overflow"), 6};
const GuiPropertyError kBadArgument{QStringLiteral("Invalid procedure call or argument"), 5};

// "Pic1.Line" splits into "Pic1" here and "Line" in propertyName. Without a dot, the object is the
// whole text and the property is empty, which matches no property below.
QString objectName(const QString &s)
{
    const qsizetype dot = s.indexOf(u'.');
    return dot < 0 ? s : s.left(dot);
}

QString propertyName(const QString &s)
{
    const qsizetype dot = s.indexOf(u'.');
    return dot < 0 ? QString() : s.mid(dot + 1);
}

// stripQuotes, which fails on a lone double quote.
QString unquote(const QString &s)
{
    if (s == QLatin1String("\""))
        throw kBadArgument;
    return stripQuotes(s);
}

std::optional<GuiObjectAccess::Geometry> geometryOf(const QString &property)
{
    using G = GuiObjectAccess::Geometry;
    if (property == QLatin1String("X"))
        return G::X;
    if (property == QLatin1String("Y"))
        return G::Y;
    if (property == QLatin1String("W"))
        return G::W;
    if (property == QLatin1String("H"))
        return G::H;
    return std::nullopt;
}

int pixelsPer(GuiObjectAccess::Geometry g, const ObjectAssignEnv &env)
{
    using G = GuiObjectAccess::Geometry;
    // Twips per pixel along the axis of g: X and W are horizontal, Y and H are vertical.
    return (g == G::X || g == G::W) ? env.twipsPerPixelX : env.twipsPerPixelY;
}

QString listItem(const QStringList &items, int n)
{
    return n < items.size() ? trimBlanks(items.at(n)) : QString();
}

double lineCoordinate(const QStringList &items, int n)
{
    const auto v = strictNumber(listItem(items, n));
    if (!v)
        throw kTypeMismatch;
    return *v;
}

QString lineBreaks(QString text)
{
    // The two characters backslash and n become CR LF, and because the match ignores case, "\N"
    // does too.
    text.replace(QLatin1String("\\n"), QLatin1String("\r\n"), Qt::CaseInsensitive);
    return text;
}

class Assignment
{
public:
    Assignment(const QString &target, QString &value, GuiObjectAccess &w, const ObjectAssignEnv &env)
        : m_target(target), m_value(value), m_w(w), m_env(env)
    {
    }

    bool run()
    {
        // When both sides contain a dot, the line counts as object to object. A value that starts
        // with a double quote is literal text and passes even with a dot in it.
        if (m_target.contains(u'.') && m_value.contains(u'.') && !m_value.startsWith(u'"')) {
            say(QStringLiteral("Object to object assignment is not supported yet!"));
            return false;
        }
        return m_target.contains(u'.') ? write() : read();
    }

private:
    QString head() const { return QStringLiteral("Cannot do: ") + m_target + QStringLiteral(" = ") + m_value + QStringLiteral("\r\n"); }

    void say(const QString &text) const
    {
        if (m_env.messages)
            m_env.messages->showMessage(text);
    }

    bool notFound(const QString &object) const
    {
        say(head() + QStringLiteral("Object with name: ") + object + QStringLiteral("\r\nnot found on current window."));
        return false;
    }

    void store(const QString &text)
    {
        if (m_env.vars)
            m_env.vars->setVar(m_target, text);
    }

    bool read()
    {
        const QString object = objectName(m_value);
        const QString property = propertyName(m_value).toUpper();
        if (QString::compare(object, QLatin1String("WINDOW"), Qt::CaseInsensitive) == 0) {
            // The window size in twips is floored to whole pixels: 4500 twips at 15 per pixel
            // stores "300".
            if (property == QLatin1String("W"))
                store(QString::number(qint64(std::floor(m_w.windowWidth() / m_env.twipsPerPixelX))));
            else if (property == QLatin1String("H"))
                store(QString::number(qint64(std::floor(m_w.windowHeight() / m_env.twipsPerPixelY))));
            else {
                say(head() + QStringLiteral("This window's property isn't\r\navailable for reading!"));
                return false;
            }
            return true;
        }
        const QString type = m_w.typeOf(object);
        if (type.isEmpty())
            return notFound(object);
        if (property == QLatin1String("TEXT")) {
            store(type == QLatin1String("PIC") ? QString() : m_w.text(object));
        } else if (const auto g = geometryOf(property)) {
            // Geometry is read in twips and floored to pixels: 130 twips at 15 per pixel gives 8.
            store(QString::number(qint64(std::floor(double(m_w.geometry(object, *g)) / pixelsPer(*g, m_env)))));
        } else {
            say(head() + QStringLiteral("Property not available for reading!"));
            return false;
        }
        return true;
    }

    QString resolved() const
    {
        // With a variable store, the value goes through ifVarGetValue before the quotes are
        // stripped from the result. Without one, the value is used as written.
        const QString v = m_env.vars ? m_env.vars->ifVarGetValue(m_value) : m_value;
        return unquote(v);
    }

    bool write()
    {
        // The caller's value is unquoted in place, so the error message in processObjectDefinition
        // also shows it without its quotes.
        m_value = unquote(m_value);
        const QString object = objectName(m_target);
        const QString property = propertyName(m_target).toUpper();
        if (QString::compare(object, QLatin1String("WINDOW"), Qt::CaseInsensitive) == 0) {
            // Pixels become twips: W = 300 at 15 per pixel asks for 4500. If the window refuses
            // the size, it throws GuiPropertyError.
            if (property == QLatin1String("W"))
                m_w.setWindowWidth(leadingNumber(resolved()) * m_env.twipsPerPixelX);
            else if (property == QLatin1String("H"))
                m_w.setWindowHeight(leadingNumber(resolved()) * m_env.twipsPerPixelY);
            else
                return propertyNotFound();
            return true;
        }
        const QString type = m_w.typeOf(object);
        if (type.isEmpty())
            return notFound(object);
        const bool pic = type == QLatin1String("PIC");
        if (property == QLatin1String("TEXT")) {
            // Text written to a PIC is ignored but still counts as done. Other objects get
            // backslash-n turned into line breaks.
            if (!pic)
                m_w.setText(object, lineBreaks(resolved()));
        } else if (property == QLatin1String("IMAGE")) {
            // Only PIC and BUTTON take a picture, and any other type raises error 438. The path is
            // mapped by picturePath and then resolved against the project folder.
            if (!pic && type != QLatin1String("BUTTON"))
                throw kNotSupported;
            m_w.setImage(object, resolveFilePath(picturePath(resolved()), m_env.projectFolder));
        } else if (property == QLatin1String("LINE")) {
            if (!pic)
                throw kNotSupported;
            // Expects four comma-separated numbers, x1,y1,x2,y2. Any item that strictNumber
            // rejects raises Type mismatch before anything is drawn.
            const QStringList items = resolved().split(u',');
            const double x1 = lineCoordinate(items, 0), y1 = lineCoordinate(items, 1);
            const double x2 = lineCoordinate(items, 2), y2 = lineCoordinate(items, 3);
            m_w.drawLine(object, x1, y1, x2, y2);
        } else if (property == QLatin1String("VISIBLE")) {
            // Only "TRUE", in any case, shows the object; every other text hides it.
            m_w.setVisible(object, resolved().toUpper() == QLatin1String("TRUE"));
        } else if (property == QLatin1String("DRAWMODE")) {
            if (!pic)
                throw kNotSupported;
            m_w.setInvertMode(object, resolved().toUpper() == QLatin1String("INVERT"));
        } else if (const auto g = geometryOf(property)) {
            // Pixels become twips and must fit in 16 bits. When toInt16 gives no value, Overflow
            // is raised; for example, 3000 pixels at 15 per pixel makes 45000.
            const auto twips = toInt16(leadingNumber(resolved()) * pixelsPer(*g, m_env));
            if (!twips)
                throw kOverflowError;
            using G = GuiObjectAccess::Geometry;
            // A width or height of zero or less is skipped without a message and reported as done.
            if ((*g == G::W || *g == G::H) && *twips <= 0)
                return true;
            m_w.setGeometry(object, *g, *twips);
        } else {
            return propertyNotFound();
        }
        return true;
    }

    bool propertyNotFound() const
    {
        say(head() + QStringLiteral("Property not found!"));
        return false;
    }

    const QString &m_target;
    QString &m_value;
    GuiObjectAccess &m_w;
    const ObjectAssignEnv &m_env;
};

} // namespace

bool processObjectDefinition(const QString &target, QString &value, GuiObjectAccess &window, const ObjectAssignEnv &env)
{
    try {
        return Assignment(target, value, window, env).run();
    } catch (const GuiPropertyError &e) {
        if (env.messages)
            env.messages->showMessage(QStringLiteral("Error in object definition: \r\n") + target + QStringLiteral(" = ")
                                      + value + QStringLiteral("\r\n") + e.description);
        return false;
    }
}

} // namespace qv
