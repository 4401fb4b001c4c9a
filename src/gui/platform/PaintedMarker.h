// A line on the standard output once a widget has been painted for the first time, so that a
// script timing the start from outside knows when the window is up.
#pragma once

class QWidget;

namespace kilu {

// Prints "painted" and flushes, right after `widget`'s first paint has been handled (queued
// behind it, so the paint and the flush of the window's backing store come before the line).
void MarkFirstPaint(QWidget* widget);

}  // namespace kilu
