// Feeds arbitrary text to the expression evaluator: it must either give a number text or raise an
// ExprFailure, never crash, hang or touch memory it does not own.
#include "engine/expr_evaluator.h"
#include "engine/expr_random.h"

#include <QString>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static qv::SharedRandom random;
    static qv::ExprEvaluator evaluator(&random);
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    try {
        const QString value = evaluator.evalExpression(text);
        if (value.isEmpty() || evaluator.errorFlag())
            __builtin_trap();
    } catch (const qv::ExprFailure &failure) {
        if (failure.text.isNull() || !evaluator.errorFlag())
            __builtin_trap();
    }
    return 0;
}
