// START, STOP, FUNCTION and INTERSECTION: sub-program calls through the call stack.
#include "engine/effects.h"

#include "document/document.h"
#include "engine/interpreter.h"
#include "base/textutil.h"

namespace qv {

namespace {

void startEffect(EffectContext &ctx)
{
    Interpreter &in = ctx.interpreter();
    CallStack &stack = ctx.stack();
    // The frame's argument lies three rows below the return tag.
    const int row = stack.sp() + 3;
    // A frame too near the stack's end leaves PARAM unchanged and only shows a message; the block
    // still moves on.
    if (row < CallStack::kRows)
        ctx.setVar(QStringLiteral("PARAM"), stack.cell(row));
    else
        ctx.showMessage(QStringLiteral("Wrong function call - cannot read parameters from stack."));
    // The local variables named in parameter 1 are saved here and restored by STOP from the same
    // START parameter.
    in.pushLocalVars(ctx.param(1));
    ctx.next();
}

void stopEffect(EffectContext &ctx)
{
    Interpreter &in = ctx.interpreter();
    Document &doc = in.document();
    Block *start = in.findBlockByAction(QStringLiteral("START"));
    if (!start)
        ctx.fail(QStringLiteral("STOP"), QStringLiteral("No START block to restore the local variables from"), 91);
    in.popLocalVars(start->param(1));

    // Read before the pops below move the pointer, so it still names the frame that FUNCTION
    // recorded its caller for.
    const int frameSp = ctx.stack().sp();
    const QString returnTag = in.pop();
    const QString callerFile = in.pop();
    const QString resultVar = in.pop();
    // These four pops reverse FUNCTION's last four pushes: tag, file, result variable, argument.
    in.pop(); // the argument

    // An empty result variable means the caller asked for no result, so RETURN is not copied.
    if (!resultVar.isEmpty())
        ctx.setVar(resultVar, ctx.getVar(QStringLiteral("RETURN")));

    std::optional<Interpreter::SavedCaller> saved = in.takeCaller(frameSp);
    // A caller file of "CS-OS" leaves no chart to return to and ends the run.
    if (callerFile == QLatin1String("CS-OS")) {
        ctx.terminate();
    } else {
        doc.hideSelector();
        // The caller comes back as it was left, unsaved edits included; only a frame that no
        // FUNCTION of this run pushed is reloaded from its file.
        const bool loaded = saved ? in.restoreCaller(*saved)
                                  : doc.load(namedFile(doc.projectFolder() + callerFile));
        Block *back = loaded ? doc.blocks.item(returnTag) : nullptr;
        // Returning needs a block with the return tag in the loaded chart; otherwise the message
        // says whether the tag or the file was at fault.
        if (back && doc.blocks.objectNameExists(returnTag)) {
            ctx.jumpTo(back);
        } else if (loaded) {
            ctx.showMessage(QStringLiteral("Cannot return to calling function\r\nStack contains wrong data for return IP: ")
                            + returnTag);
            ctx.terminate();
        } else {
            ctx.showMessage(QStringLiteral("Cannot return to calling function\r\nStack contains wrong data for return CS: ")
                            + callerFile);
            ctx.terminate();
        }
    }
    // The fifth pop restores the caller's own PARAM, which FUNCTION pushed first. It runs on every
    // path, including after terminate.
    ctx.setVar(QStringLiteral("PARAM"), in.pop());
    doc.setSelectorColour(Interpreter::kFrameRed);
    ctx.stay(); // the next block is chosen above
}

void functionEffect(EffectContext &ctx)
{
    Interpreter &in = ctx.interpreter();
    Document &doc = in.document();
    const QString name = ctx.param(1);
    const QString resultVar = ctx.param(3);
    // A built-in function is answered at once and pushes no frame.
    if (in.callBuiltinFunction(name, ctx.param(2), resultVar)) {
        ctx.next();
        return;
    }
    in.push(ctx.ifVarGetValue(QStringLiteral("PARAM")));
    in.push(ctx.value(2));
    in.push(resultVar);
    in.push(extractFileName(doc.projectFile()));
    // If the run has stopped meanwhile, the block stays and the four pushed rows remain on the
    // stack.
    if (!ctx.running()) {
        ctx.stay();
        return;
    }
    // The block after FUNCTION is where STOP returns. Its tag is pushed last, and a failed push
    // leaves the block where it is.
    Block *next = in.nextBlock(ctx.block(), QString());
    if (!next) {
        ctx.showMessage(QStringLiteral("Function not connected!"));
        ctx.terminate();
        return;
    }
    doc.hideSelector();
    if (!in.push(next->tagId())) {
        ctx.stay();
        return;
    }
    // The caller is saved before loading, because a failed or partial load can replace the chart.
    Interpreter::SavedCaller caller = in.saveCaller();
    // Example: function "calc" loads "calc.kqm" from the project folder and carries on at its
    // START block.
    if (doc.load(namedFile(doc.projectFolder() + name + QStringLiteral(".kqm")))) {
        in.pushCaller(std::move(caller));
        Block *start = in.findBlockByAction(QStringLiteral("START"));
        ctx.jumpTo(start);
        doc.setSelector(start);
        return;
    }
    // A file that was read only in part has replaced the caller: put the caller back.
    if (!doc.currentBlock && in.restoreCaller(caller))
        doc.currentBlock = doc.blocks.item(ctx.tag());
    doc.setSelector(doc.currentBlock);
    ctx.showMessage(QStringLiteral("Cannot load function: ") + name);
    ctx.terminate();
}

} // namespace

void registerFlowEffects(EffectRegistry &registry)
{
    registry.add(QStringLiteral("START"), startEffect);
    registry.add(QStringLiteral("STOP"), stopEffect);
    registry.add(QStringLiteral("FUNCTION"), functionEffect);
    registry.add(QStringLiteral("INTERSECTION"), [](EffectContext &ctx) { ctx.next(); });
}

} // namespace qv
