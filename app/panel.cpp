/*
 * Draws a raised box, then its caption centred inside the frame in the palette's text colour.
 */
#include "panel.h"

#include <QPainter>

namespace sa {

TPanel::TPanel(QWidget* parent, const QString& caption) : QFrame(parent), caption_(caption) {
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(1);
    setAutoFillBackground(true);
}

void TPanel::SetCaption(const QString& caption) {
    caption_ = caption;
    // Only schedules a repaint; the new caption appears when paintEvent next runs.
    update();
}

void TPanel::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    if (caption_.isEmpty())
        return;
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(contentsRect(), Qt::AlignCenter, caption_);
}

} // namespace sa
