#include "analysis/zv_VerticalLabel.h"

#include <QFontMetrics>
#include <QPainter>

zv_VerticalLabel::zv_VerticalLabel(const QString& text, QWidget* parent) : QWidget(parent), text_(text)
{
    // Larger than the window's texts by as much as 14 points is to a 10-point system font, so
    // that it grows with the system's font size.
    QFont f = font();
    f.setFamilies({QStringLiteral("Helvetica"), f.family()});
    f.setPointSizeF(f.pointSizeF() * 1.4);
    setFont(f);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    // Drawn turned, it is no label to a screen reader unless it is told its text.
    setAccessibleName(text);
}

QSize zv_VerticalLabel::sizeHint() const
{
    const QFontMetrics fm(font());
    return {fm.height() + 4, fm.horizontalAdvance(text_) + 8};
}

void zv_VerticalLabel::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setFont(font());
    p.setPen(palette().color(QPalette::WindowText));
    // Turned about the axis normal to the screen: the text runs from bottom to top.
    p.translate(0, height());
    p.rotate(-90);
    p.drawText(QRect(0, 0, height(), width()), Qt::AlignCenter, text_);
}
