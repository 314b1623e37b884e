#pragma once
// A hash for text keys of the interpreter's hot lookups (action codes, variable names). QHash
// seeds its string hash per process, which makes each lookup cost more than a whole simple block;
// these keys come from the user's own flowchart, so there is no flooding to defend against.
#include <QHash>
#include <QString>
#include <cstddef>

namespace qv {

struct UnseededStringHash
{
    size_t operator()(const QString &s) const noexcept { return qHash(QStringView(s), 0); }
};

} // namespace qv
