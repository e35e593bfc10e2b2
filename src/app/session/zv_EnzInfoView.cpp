#include "session/zv_EnzInfoView.h"

#include "session/zv_AppIcon.h"
#include "session/zv_HelpKey.h"
#include "session/zv_QtText.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
QLabel* field(const char* objectName)
{
    auto* label = new QLabel;
    label->setObjectName(QLatin1String(objectName));
    label->setTextFormat(Qt::PlainText);
    // The reference number is worth copying into a lab book; each value is a Tab stop, so that
    // a screen reader's user can go back to it.
    label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    label->setFocusPolicy(Qt::StrongFocus);
    return label;
}
} // namespace

void zv_EnzInfoView::install()
{
    zv_EnzInfoController::viewFactory() = [](zv_EnzInfoController& controller) {
        return std::make_unique<zv_EnzInfoView>(controller, zv_PanelDialog::defaultParent());
    };
}

zv_EnzInfoView::zv_EnzInfoView(zv_EnzInfoController& controller, QWidget* parent)
    : zv_PanelDialog(parent), controller_(controller)
{
    setObjectName(QStringLiteral("zv_EnzInfoController"));
    setWindowTitle(zv_Tr(zv_EnzInfoController::title()));
    zv_HelpKey::setAnchor(this, "enz_info");

    name_ = field("enzName");
    QFont headline = name_->font();
    headline.setBold(true);
    headline.setPointSizeF(headline.pointSizeF() * 1.25);
    name_->setFont(headline);
    ref_ = field("enzRef");
    conc_ = field("enzConc");
    act_ = field("enzAct");
    // The specific activity is a long line in some languages: it wraps rather than squeezing
    // its caption.
    act_->setWordWrap(true);

    auto* stock = new QFormLayout;
    stock->addRow(zv_Tr(zv_EnzInfoController::stockLabel()), conc_);
    stock->addRow(zv_Tr(zv_EnzInfoController::activityLabel()), act_);

    // Shown again from the menu later on, so it speaks of the stock as it came, not as it is now.
    auto* note = new QLabel(zv_Tr(zv_EnzInfoController::samplesNote()));
    note->setWordWrap(true);

    auto* body = new QVBoxLayout;
    body->addWidget(name_);
    body->addWidget(ref_);
    body->addSpacing(8);
    body->addLayout(stock);
    body->addSpacing(8);
    body->addWidget(note);

    auto* picture = new QLabel;
    picture->setPixmap(zv_AppIconPixmap(64));
    picture->setAlignment(Qt::AlignTop);
    picture->setAccessibleName(zv_Tr("Zymvera"));
    auto* top = new QHBoxLayout;
    top->addWidget(picture);
    top->addSpacing(12);
    top->addLayout(body, 1);

    auto* buttons = new QDialogButtonBox;
    ok_ = buttons->addButton(zv_Tr("OK"), QDialogButtonBox::AcceptRole);
    ok_->setObjectName(QStringLiteral("OKButton"));
    ok_->setDefault(true);
    connect(ok_, &QPushButton::clicked, this, [this] { controller_.OKButtonClicked(); });

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addSpacing(8);
    layout->addWidget(buttons);
    setMinimumWidth(460);
}

void zv_EnzInfoView::setTexts(const std::string& enzName, const std::string& enzRef, const std::string& enzConc,
                              const std::string& enzAct)
{
    name_->setText(zv_QStr(enzName));
    ref_->setText(zv_QStr(enzRef));
    conc_->setText(zv_QStr(enzConc));
    act_->setText(zv_QStr(enzAct));
    ok_->setFocus(Qt::OtherFocusReason);
}

void zv_EnzInfoView::setOKTitle(const std::string& title)
{
    ok_->setText(zv_QStr(title));
}
