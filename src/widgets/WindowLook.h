#pragma once
// Every window takes the main window's colour and caption when it is activated.

#include <QColor>
#include <QString>

class QWidget;

namespace lp {

struct WindowLook {
    QColor color;    // main-window colour; invalid = palette default
    QString caption; // main-window caption
};

WindowLook& windowLook();
// Applies the colour (as window background) and caption; call from the window's constructor/showEvent.
void applyWindowLook(QWidget* w);

} // namespace lp
