#include "commands/zv_OpeningDialog.h"

#include "session/zv_AppIcon.h"
#include "session/zv_QtText.h"

#include <QDialogButtonBox>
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

    auto* buttons = new QDialogButtonBox;
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top, 1);
    layout->addSpacing(8);
    layout->addWidget(buttons);
    setMinimumWidth(560);

    if (help) {
        auto* helpButton = buttons->addButton(zv_Tr("Help"), QDialogButtonBox::HelpRole);
        helpButton->setObjectName(QStringLiteral("HelpButton"));
        helpButton->setAutoDefault(false);
        connect(helpButton, &QPushButton::clicked, this, [helpButton, help = std::move(help)] {
            helpButton->setFocus(Qt::OtherFocusReason);
            help();
        });
    }
    ok_ = buttons->addButton(zv_Tr("OK"), QDialogButtonBox::AcceptRole);
    ok_->setObjectName(QStringLiteral("OKButton"));
    ok_->setDefault(true);
    connect(ok_, &QPushButton::clicked, this, std::move(ok));
}

void zv_OpeningDialog::setOKButtonTitle(const std::string& title)
{
    ok_->setText(zv_QStr(title));
    ok_->setFocus(Qt::OtherFocusReason);
}
