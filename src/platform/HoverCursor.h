#pragma once

class QWidget;

namespace orv {

// While the mouse moves over the widget, it takes the cursor drawn in
// "main.ico" of the current folder, read again at each move. A missing or
// unreadable file keeps the standard cursor.
void installHoverCursor(QWidget *widget);

} // namespace orv
