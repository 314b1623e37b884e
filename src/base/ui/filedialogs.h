#pragma once
// The Open and Save file dialogs. Filters come in the classic form, description and pattern pairs
// separated by "|" ("Vuriz Program Projects (*.kqm)|*.kqm|All Files|*.*").
#include <QString>

class QWidget;

namespace qv {

// "desc|pattern|desc|pattern" as a Qt name filter list ("desc (pattern);;...").
QString qtNameFilters(const QString &classicFilter);

// Shows the dialog; the chosen path, or defaultResult when cancelled or nothing was chosen. Empty
// title: "Select File..."; empty filter: all files; empty folder: the current folder. Save asks
// before an existing file is replaced.
QString fileDialog(bool save, const QString &filter, const QString &defaultResult, const QString &title,
                   const QString &defaultExtension, const QString &initialFolder, QWidget *owner = nullptr);
QString openFileDialog(const QString &filter, const QString &defaultResult, const QString &title,
                       const QString &defaultExtension, const QString &initialFolder, QWidget *owner = nullptr);

} // namespace qv
