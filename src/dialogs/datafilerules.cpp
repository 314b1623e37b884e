/*
 * Checks data-file names and turns a file chooser's outcome into the path to remember, a warning
 * flag and the bare name.
 */
#include "dialogs/datafilerules.h"

#include "base/textutil.h"
#include "engine/effects_data.h"

namespace qv {

QString dataFileNameProblem(const QString &name)
{
    if (isBareFileName(name))
        return {};
    return QStringLiteral("The file name must be a plain name such as \"Readings\" or \"Readings.csv\", "
                          "without a folder, a drive, \"\\\", \"/\" or \":\", and not \".\" or \"..\". "
                          "Data files are always kept in the \"Data Files\" folder.");
}

FileChoice fileChoice(const QString &chosen, bool cancelled, const QString &previous)
{
    FileChoice c;
    // A cancel keeps the previous path, so warning and name are recomputed from that path.
    c.path = cancelled ? previous : chosen;
    c.warn = c.path.isEmpty() || !fileExists(c.path);
    c.name = extractFileName(c.path);
    return c;
}

} // namespace qv
