#include "session/zv_EnzSelView.h"

#include "records/zv_EnzChar.h"
#include "session/zv_AppIcon.h"
#include "session/zv_QtText.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

void zv_EnzSelView::install()
{
    zv_EnzSelController::viewFactory() = [](zv_EnzSelController& controller) {
        return std::make_unique<zv_EnzSelView>(controller, zv_PanelDialog::defaultParent());
    };
}

zv_EnzSelView::zv_EnzSelView(zv_EnzSelController& controller, QWidget* parent)
    : zv_PanelDialog(parent), controller_(controller)
{
    setObjectName(QStringLiteral("zv_EnzSelController"));
    setWindowTitle(zv_Tr(zv_EnzSelController::title()));

    auto* prompt = new QLabel(zv_Tr(zv_EnzSelController::prompt()));
    prompt->setWordWrap(true);

    group_ = new QButtonGroup(this);
    group_->setObjectName(QStringLiteral("enzymeGroup"));
    auto* choices = new QVBoxLayout;
    for (int row = 0; row < 5; ++row) {
        auto* button = new QRadioButton(zv_QStr(zv_EnzSelController::groupTitle(row)));
        button->setObjectName(QLatin1String(zv_EnzTables::groupNames[static_cast<size_t>(row)]));
        group_->addButton(button, row);
        choices->addWidget(button);
        rows_[static_cast<size_t>(row)] = button;
    }
    connect(group_, &QButtonGroup::idToggled, this, [this](int row, bool checked) {
        if (checked) controller_.enzymeGroupClicked(row);
    });

    // The panel's own row of buttons rather than a button box: the box hands Tab on to its
    // first button in the platform's order (OK), passing over those that come before it in the
    // window's focus chain, so the keyboard could never reach Help.
    auto* help = new QPushButton(this);
    auto* cancel = new QPushButton(this);
    ok_ = new QPushButton(this);
    setUpButton(help, zv_Tr("Help"), "helpButton", [this] { controller_.helpButtonClicked(); });
    setUpButton(cancel, zv_Tr("Cancel"), "cancelButton", [this] { controller_.cancelButtonClicked(); });
    setUpButton(ok_, zv_Tr("OK"), "OKButton", [this] { controller_.OKButtonClicked(); });
    // Return is OK whichever button has the focus; Space presses the one in focus.
    for (QPushButton* button : {help, cancel})
        button->setAutoDefault(false);
    ok_->setDefault(true);

    auto* picture = new QLabel;
    picture->setPixmap(zv_AppIconPixmap(64));
    picture->setAccessibleName(zv_Tr("Zymvera"));
    picture->setAlignment(Qt::AlignTop);
    auto* body = new QVBoxLayout;
    body->addWidget(prompt);
    body->addSpacing(6);
    body->addLayout(choices);
    auto* top = new QHBoxLayout;
    top->addWidget(picture);
    top->addSpacing(12);
    top->addLayout(body, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addSpacing(8);
    layout->addLayout(buttonRow(help, {cancel, ok_}));
    // Reading order: the choices, then the buttons from left to right.
    QWidget* previous = rows_.back();
    for (QWidget* button : {static_cast<QWidget*>(help), static_cast<QWidget*>(cancel), static_cast<QWidget*>(ok_)}) {
        setTabOrder(previous, button);
        previous = button;
    }
}

void zv_EnzSelView::selectGroupRow(int row)
{
    if (row < 0 || row >= static_cast<int>(rows_.size())) return;
    QRadioButton* button = rows_[static_cast<size_t>(row)];
    button->setChecked(true);
    button->setFocus(Qt::OtherFocusReason);
}

void zv_EnzSelView::setOKTitle(const std::string& title)
{
    ok_->setText(zv_QStr(title));
}
