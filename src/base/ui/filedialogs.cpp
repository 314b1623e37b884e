/*
 * Shows the Open and Save dialogs from filters written in the classic "description|pattern" form.
 * qtNameFilters turns such a filter into Qt's ";;"-joined name filters. fileDialog splits that
 * result back into a list and runs a modal QFileDialog with it. It returns the chosen path with
 * native separators, or the caller's default.
 */
#include "base/ui/filedialogs.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QStringList>

namespace qv {

QString qtNameFilters(const QString &classicFilter)
{
    const QStringList parts = classicFilter.split(u'|');
    QStringList filters;
    // Entries go in description and pattern pairs; a trailing description without a pattern is
    // dropped, so "A|*.a|B" gives only "A (*.a)".
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString description = parts[i].trimmed();
        QStringList patterns = parts[i + 1].split(u';', Qt::SkipEmptyParts);
        for (QString &p : patterns) {
            p = p.trimmed();
            if (p == u"*.*")
                p = QStringLiteral("*"); // every file, with or without an extension
        }
        const QString joined = patterns.join(u' ');
        // Qt reads the patterns from the last parentheses of an entry: give it the real ones.
        const qsizetype paren = description.lastIndexOf(u'(');
        // "Projects (*.kqm)" loses its own "(*.kqm)" and gets the real patterns back, so the
        // patterns do not appear twice.
        if (paren >= 0 && description.endsWith(u')'))
            description = description.left(paren).trimmed();
        filters.append(description + QStringLiteral(" (") + joined + u')');
    }
    // An empty or unpaired filter splits into no pairs, so all files are offered.
    if (filters.isEmpty())
        filters.append(QStringLiteral("All Files (*)"));
    return filters.join(QStringLiteral(";;"));
}

QString fileDialog(bool save, const QString &filter, const QString &defaultResult, const QString &title,
                   const QString &defaultExtension, const QString &initialFolder, QWidget *owner)
{
    QFileDialog dlg(owner ? owner : QApplication::activeWindow());
    dlg.setWindowTitle(title.isEmpty() ? QStringLiteral("Select File...") : title);
    dlg.setDirectory(initialFolder.isEmpty() ? QDir::currentPath() : initialFolder);
    dlg.setNameFilters(qtNameFilters(filter.isEmpty() ? QStringLiteral("All Files (*.*)|*.*") : filter).split(QStringLiteral(";;")));
    dlg.setDefaultSuffix(defaultExtension);
    dlg.setOption(QFileDialog::ReadOnly, false);
    if (save) {
        dlg.setAcceptMode(QFileDialog::AcceptSave);
        dlg.setFileMode(QFileDialog::AnyFile);
    } else {
        dlg.setAcceptMode(QFileDialog::AcceptOpen);
        dlg.setFileMode(QFileDialog::ExistingFile);
    }
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty())
        return defaultResult;
    // On Windows, native separators turn "/" into "\".
    const QString chosen = QDir::toNativeSeparators(dlg.selectedFiles().constFirst());
    return chosen.isEmpty() ? defaultResult : chosen;
}

QString openFileDialog(const QString &filter, const QString &defaultResult, const QString &title,
                       const QString &defaultExtension, const QString &initialFolder, QWidget *owner)
{
    return fileDialog(false, filter, defaultResult, title, defaultExtension, initialFolder, owner);
}

} // namespace qv
