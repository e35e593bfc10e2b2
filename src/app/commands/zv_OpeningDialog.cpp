#include "commands/zv_OpeningDialog.h"

#include "session/zv_AppIcon.h"
#include "session/zv_QtText.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

zv_OpeningDialog::zv_OpeningDialog(const QString& name, const QString& headline, const QString& html,
                                   std::function<void()> help, std::function<void()> ok, QWidget* parent)
    : zv_PanelDialog(parent)
{
    setObjectName(name);
    setWindowTitle(zv_Tr("Zymvera"));

    auto* picture = new QLabel;
    picture->setObjectName(QStringLiteral("image"));
    picture->setPixmap(zv_AppIconPixmap(128));
    picture->setAccessibleName(zv_Tr("Zymvera"));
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
    // A comfortable line in the reader's own font; the window's minimum then comes from its
    // layout, which grows with the system's font so that nothing is cut off.
    text->setMinimumWidth(text->fontMetrics().averageCharWidth() * 56);

    auto* column = new QVBoxLayout;
    column->addWidget(title);
    column->addSpacing(6);
    column->addWidget(text, 1);

    auto* top = new QHBoxLayout;
    top->addWidget(picture);
    top->addSpacing(16);
    top->addLayout(column, 1);

    // The panel's own row of buttons, Help at the left, in the order Tab takes them (a button
    // box would hand Tab on to its first button in the platform's order and could skip Help).
    QPushButton* helpButton = nullptr;
    if (help) {
        helpButton = new QPushButton(this);
        setUpButton(helpButton, zv_Tr("Help"), "HelpButton", [helpButton, help = std::move(help)] {
            helpButton->setFocus(Qt::OtherFocusReason);
            help();
        });
        helpButton->setAutoDefault(false);
    }
    ok_ = new QPushButton(this);
    setUpButton(ok_, zv_Tr("OK"), "OKButton", std::move(ok));
    ok_->setDefault(true);
    auto* row = new QHBoxLayout;
    if (helpButton) row->addWidget(helpButton);
    row->addStretch();
    row->addWidget(ok_);
    if (helpButton) setTabOrder(helpButton, ok_);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top, 1);
    layout->addSpacing(8);
    layout->addLayout(row);
}

void zv_OpeningDialog::setOKButtonTitle(const std::string& title)
{
    ok_->setText(zv_QStr(title));
    ok_->setFocus(Qt::OtherFocusReason);
}
