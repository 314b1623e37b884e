#pragma once
// Picture files named by flowcharts: paths written for the classic folder tree
// ("C:\Plovaprogram\Media Files\cat.jpg") are found in the program's root folder here.
#include <QString>

namespace qv {

// The path as it is when that file exists; a path under "C:\Plovaprogram\" moved to the root
// folder; otherwise the path with "/" separators.
QString picturePath(const QString &path);

} // namespace qv
