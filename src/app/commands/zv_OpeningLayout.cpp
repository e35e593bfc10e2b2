/*
 * Builds the shared opening-panel look into a given dialog: a 128-pixel program picture on the
 * left, a headline in bold at 1.5 times the usual size above a word-wrapped rich-text body on the
 * right, and an empty button box below for the caller to fill and connect.
 */
#include "commands/zv_OpeningLayout.h"

#include "session/zv_AppIcon.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

QDialogButtonBox* zv_OpeningLayout::build(QDialog* panel, const QString& headline, const QString& html)
{
    auto* picture = new QLabel;
    picture->setObjectName(QStringLiteral("image"));
    picture->setPixmap(zv_AppIconPixmap(128));
    picture->setAlignment(Qt::AlignTop | Qt::AlignHCenter);

    auto* title = new QLabel(headline);
    title->setObjectName(QStringLiteral("headline"));
    title->setTextFormat(Qt::PlainText);
    QFont font = title->font();
    font.setBold(true);
    font.setPointSizeF(font.pointSizeF() * 1.5);
    title->setFont(font);

    auto* text = new QLabel(html);
    text->setObjectName(QStringLiteral("text"));
    text->setTextFormat(Qt::RichText);
    text->setWordWrap(true);
    text->setAlignment(Qt::AlignTop | Qt::AlignLeft);

    auto* column = new QVBoxLayout;
    column->addWidget(title);
    column->addSpacing(6);
    column->addWidget(text, 1);

    auto* top = new QHBoxLayout;
    top->addWidget(picture);
    top->addSpacing(16);
    top->addLayout(column, 1);

    // The box goes into the panel's layout empty; buttons the caller adds afterwards appear in it
    // in the platform's order.
    auto* buttons = new QDialogButtonBox;
    auto* layout = new QVBoxLayout(panel);
    layout->addLayout(top, 1);
    layout->addSpacing(8);
    layout->addWidget(buttons);
    // The panel's minimum width is fixed in pixels here, whatever the system's font, since the
    // text label has no minimum of its own.
    panel->setMinimumWidth(560);
    return buttons;
}
