#pragma once
// The variable store: one flat list of named text values shared by a run and its sub-programs.
// Names compare whole and without regard to case; the list keeps the order of first assignment.
// Entry 0 has the empty name and always exists.
#include <QObject>
#include <QString>
#include <QHash>
#include <QVector>
#include <array>
#include <unordered_map>
#include "engine/stringhash.h"

namespace qv {

class MessageSink;

class VariableStore : public QObject
{
    Q_OBJECT
public:
    struct Entry
    {
        QString name;
        QString value;
    };

    explicit VariableStore(QObject *parent = nullptr);

    void setMessageSink(MessageSink *sink) { m_sink = sink; }

    // Entries 0 (empty name) and 1 ("RETURN"), both empty.
    void clearVars();
    void setVar(const QString &name, QString value);
    // The value, or "0" after the message "Variable: " & name & " - not defined!".
    QString getVar(const QString &name);
    // The value of the variable of that name, else the text itself (no message).
    QString ifVarGetValue(const QString &s) const { return valueOrText(s); }
    // The same without a copy: holds until the store or s changes.
    const QString &valueOrText(const QString &s) const;

    int findVar(const QString &name) const;
    bool contains(const QString &name) const { return findVar(name) >= 0; }
    int count() const { return int(m_entries.size()); }
    const Entry &entry(int i) const { return m_entries.at(i); }

signals:
    void cleared();
    void appended(int index);
    void valueChanged(int index);

private:
    int findVarUncached(const QString &name) const;
    int findVarSeen(const QString &name) const;
    void forgetLookups() const;
    static QString key(const QString &name) { return name.toCaseFolded(); }
    QVector<Entry> m_entries;
    QHash<QString, int> m_index; // case-folded name -> first entry
    // Texts looked up before, as spelled, with their entry or -1: a running loop asks for the same
    // few texts again and again, and folding case on each lookup dominated the tick.
    mutable std::unordered_map<QString, int, UnseededStringHash> m_seen;
    // In front of m_seen, by the text's buffer: a block's parameters keep their buffers from tick
    // to tick, so a running loop finds its names without hashing them. A slot holds its text, so
    // the buffer stays shared: nobody writes it in place and it is not reused for another text.
    struct Recent
    {
        QString text;
        int index = -1;
    };
    mutable std::array<Recent, 64> m_recent;
    MessageSink *m_sink = nullptr;
};

} // namespace qv
