#pragma once
// A rectangle as the controls' drawing rules give it: (left, top, right, bottom) with the right and
// bottom edges outside, so a box of (0, 0, 10, 5) covers columns 0 to 9 and rows 0 to 4.
#include <QRect>

namespace qv {

struct Box
{
    int left = 0, top = 0, right = 0, bottom = 0;
    bool contains(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
    bool isEmpty() const { return right <= left || bottom <= top; }
    int width() const { return right - left; }
    int height() const { return bottom - top; }
    Box moved(int dx, int dy) const { return {left + dx, top + dy, right + dx, bottom + dy}; }
    QRect toRect() const { return QRect(left, top, right - left, bottom - top); }
    friend bool operator==(const Box &, const Box &) = default;
};

} // namespace qv
