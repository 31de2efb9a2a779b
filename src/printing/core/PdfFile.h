#pragma once

#include <QByteArray>

namespace orv::printing {

// True when a PDF file came out of the print engine whole: not empty, ending
// with its end-of-file marker, and with its cross-reference table where its
// trailer says. The engine counts the bytes it hands to the file whether they
// reach the disk or not, so a write that failed anywhere before the table
// moves the table away from that offset, and one that failed at the end
// loses the marker.
bool isWholePdf(const QByteArray &pdf);

} // namespace orv::printing
