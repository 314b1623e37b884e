#pragma once
// A line edit that takes at most a number of typed characters but shows a longer text put there
// by a fill whole (QLineEdit::setMaxLength would cut it).
class QLineEdit;

namespace qv {

void limitTyping(QLineEdit *edit, int limit);

} // namespace qv
