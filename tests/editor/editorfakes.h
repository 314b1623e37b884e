#pragma once
// Stand-ins for the block dialogs and the editor's two questions, for the editor's tests.
#include <QStringList>
#include <functional>
#include <optional>
#include <tuple>

#include "document/document.h"
#include "editor/blockdialogs.h"
#include "editor/editor.h"

namespace qvtest {

using namespace qv;

// Every dialog exists unless listed in `missing`. A shown dialog closes at once with OK (writing
// okCode and okParams into the block it was shown for) or, with okCode empty, with Exit; with
// `deferred` set it stays open until closeNow().
class FakeDialogs : public BlockDialogs
{
public:
    explicit FakeDialogs(Document &doc) : m_doc(doc) {}

    QStringList shown;        // "dialog:tag"
    QList<std::tuple<QString, QString, FillKind, QString>> fills;
    QStringList edited;
    QList<bool> robotFlags;
    QStringList missing;
    QString okCode;
    QStringList okParams;
    bool deferred = false;
    std::function<void()> pending;

    bool showForBlock(const QString &dialogName, const QString &tag, std::function<void()> closed) override
    {
        if (missing.contains(dialogName))
            return false;
        shown.append(dialogName + u':' + tag);
        const QString code = okCode;
        const QStringList params = okParams;
        Document *doc = &m_doc;
        auto finish = [doc, tag, code, params, closed] {
            if (!code.isEmpty()) {
                if (Block *b = doc->blocks.item(tag)) {
                    b->action = code;
                    for (int i = 0; i < params.size(); ++i)
                        b->setParam(i + 1, params[i]);
                    b->setCaptionToAction();
                    doc->setModified(true);
                }
            }
            closed();
        };
        if (deferred)
            pending = finish;
        else
            finish();
        return true;
    }
    void closeNow()
    {
        auto f = std::move(pending);
        pending = nullptr;
        if (f)
            f();
    }
    bool fill(const QString &dialogName, const QString &controlName, FillKind kind, const QString &value) override
    {
        fills.append({dialogName, controlName, kind, value});
        return !missing.contains(dialogName);
    }
    void editBlock(const QString &tag, std::function<void()> closed) override
    {
        edited.append(tag);
        closed();
    }
    void setRobotNewBlock(bool on) override { robotFlags.append(on); }
    bool isShowing() const override { return bool(pending); }

private:
    Document &m_doc;
};

// Answers the colour dialog and the caption box with what is set (nullopt = Cancel).
class FakeAsker : public EditorAsker
{
public:
    std::optional<uint32_t> colour;
    std::optional<QString> text;
    int colourAsks = 0;
    QStringList prompts;

    void chooseColour(uint32_t, std::function<void(std::optional<uint32_t>)> done) override
    {
        ++colourAsks;
        done(colour);
    }
    void askText(const QString &prompt, const QString &, std::function<void(std::optional<QString>)> done) override
    {
        prompts.append(prompt);
        done(text);
    }
};

} // namespace qvtest
