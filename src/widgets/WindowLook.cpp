/*
 * Holds one process-wide window look, built on first call, and copies its colour and caption onto
 * a widget.
 */
#include "widgets/WindowLook.h"

#include <QWidget>

namespace lp {

WindowLook& windowLook() {
    static WindowLook look{QColor(), QStringLiteral("Lohnprogramm")};
    return look;
}

void applyWindowLook(QWidget* w) {
    const WindowLook& l = windowLook();
    if (l.color.isValid()) {
        QPalette p = w->palette();
        p.setColor(QPalette::Window, l.color);
        w->setPalette(p);
        // Without auto-fill the palette's Window colour would not be painted as background.
        w->setAutoFillBackground(true);
    }
    if (!l.caption.isEmpty())
        w->setWindowTitle(l.caption);
}

} // namespace lp
