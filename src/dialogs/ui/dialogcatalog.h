#pragma once
// Every block dialog the program has: its table, how to build its window, and an optional guard that
// may refuse Edit Block. Edit Block finds a dialog here by action code; the editor by window name.
#include "dialogs/dialogprotocol.h"

#include <QHash>
#include <QString>
#include <functional>
#include <memory>

class QWidget;

namespace qv {

class BlockDialog;
struct DialogContext;

struct DialogEntry
{
    DialogSpec spec;
    std::function<BlockDialog *(const DialogSpec &, DialogContext &, QWidget *owner)> create;
    // Edit Block opens the dialog only when this gives true (empty: always). A guard that refuses
    // reports why itself.
    std::function<bool(DialogContext &)> guard;
};

class DialogCatalog
{
public:
    void add(DialogEntry entry);
    const DialogEntry *byName(const QString &name) const;
    // The dialog opens centred on the screen rather than on the main window.
    void centreOnScreen(const QString &name);
    const QHash<QString, QString> &dialogOfCode() const { return m_dialogOfCode; }
    QStringList names() const { return m_entries.keys(); }

private:
    QHash<QString, std::shared_ptr<DialogEntry>> m_entries;
    QHash<QString, QString> m_dialogOfCode;
};

// Every block dialog, family by family (dialogfamilies.cpp).
void registerBlockDialogs(DialogCatalog &catalog);

// A factory for a dialog class whose constructor takes (spec, ctx, owner).
template<class T>
std::function<BlockDialog *(const DialogSpec &, DialogContext &, QWidget *)> makeDialog()
{
    return [](const DialogSpec &spec, DialogContext &ctx, QWidget *owner) -> BlockDialog * {
        return new T(spec, ctx, owner);
    };
}

} // namespace qv
