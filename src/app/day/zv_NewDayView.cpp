/*
 * The new-day panel, a Qt dialog behind zv_NewDayController's View interface. The controller
 * pushes the day and sample texts, the stepper's range, step and value, and the enabled states
 * through the setters; the student's answers go back through stepperDidChange, helpButtonPressed
 * and OKButtonPressed. The spin box serves only for its arrows, while the count shows in a
 * separate label the controller fills. The setters block the stepper's signals, so only the
 * student's own steps reach the controller, and 64-bit values are clamped into the int range Qt
 * takes.
 */
#include "day/zv_NewDayView.h"

#include "session/zv_QtText.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionSpinBox>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

#include <limits>

namespace {

QString text(const std::string& utf8) { return zv_QStr(utf8); }

// Saturates rather than wrapping: 3,000,000,000 becomes 2,147,483,647.
int clampToInt(int64_t v)
{
    if (v > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (v < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(v);
}

}  // namespace

// Builds the panel under the default panel parent, as the controller's factory for its view.
std::unique_ptr<zv_NewDayController::View> zv_MakeNewDayView(zv_NewDayController& controller)
{
    return std::make_unique<zv_NewDayView>(controller, zv_PanelDialog::defaultParent());
}

zv_NewDayView::zv_NewDayView(zv_NewDayController& controller, QWidget* parent)
    : zv_PanelDialog(parent), controller_(controller)
{
    setObjectName(QStringLiteral("zv_NewDayController"));
    setWindowTitle(zv_Tr("Zymvera"));
    // No close control: OK is the only way out.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);

    day_ = new QLabel;
    day_->setObjectName(QStringLiteral("day"));
    QFont big = day_->font();
    big.setBold(true);
    big.setPointSizeF(big.pointSizeF() * 1.3);
    day_->setFont(big);
    noSamples_ = new QLabel;
    noSamples_->setObjectName(QStringLiteral("noSamples"));
    auto* prompt = new QLabel(zv_Tr(zv_NewDayController::prompt()));
    prompt->setWordWrap(true);
    thawSamples_ = new QLabel;
    thawSamples_->setObjectName(QStringLiteral("thawSamples"));
    thawSamples_->setMinimumWidth(24);
    thawSamples_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    stepper_ = new QSpinBox;
    stepper_->setObjectName(QStringLiteral("stepper"));
    // An empty range until the controller sets one, so the arrows step nothing before then.
    stepper_->setRange(0, 0);
    // The stepper only steps; the label beside it shows the number, so only its arrows show.
    stepper_->setButtonSymbols(QAbstractSpinBox::UpDownArrows);
    // The inner edit field is hidden when the spin box has one; the number shows only in
    // thawSamples_.
    if (auto* field = stepper_->findChild<QLineEdit*>()) field->setVisible(false);
    QStyleOptionSpinBox option;
    option.initFrom(stepper_);
    option.subControls = QStyle::SC_SpinBoxUp;
    const QRect arrows = stepper_->style()->subControlRect(QStyle::CC_SpinBox, &option, QStyle::SC_SpinBoxUp, stepper_);
    // Just wide enough for the arrow column: the up arrow's width, the frame on both sides and 2
    // pixels more.
    stepper_->setFixedWidth(arrows.width() + 2 * stepper_->style()->pixelMetric(QStyle::PM_SpinBoxFrameWidth) + 2);
    // Each arrow step sends the new value to the controller, which updates the texts and buttons
    // in turn.
    connect(stepper_, &QSpinBox::valueChanged, this, [this](int v) { controller_.stepperDidChange(v); });

    help_ = new QPushButton(zv_Tr("Help"));
    help_->setObjectName(QStringLiteral("helpButton"));
    // Without auto-default, Return still goes to OK while Help has focus.
    help_->setAutoDefault(false);
    connect(help_, &QPushButton::clicked, this, [this] { controller_.helpButtonPressed(); });
    ok_ = new QPushButton;
    ok_->setObjectName(QStringLiteral("OKButton"));
    ok_->setDefault(true);
    connect(ok_, &QPushButton::clicked, this, [this] { controller_.OKButtonPressed(); });

    auto* thawRow = new QHBoxLayout;
    // The label names the stepper for a screen reader, which also reads out the number.
    auto* thawTitle = new QLabel(zv_Tr(zv_NewDayController::thawLabel()));
    thawTitle->setBuddy(stepper_);
    thawRow->addWidget(thawTitle);
    thawRow->addStretch(1);
    thawRow->addWidget(thawSamples_);
    thawRow->addWidget(stepper_);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(help_);
    buttons->addStretch(1);
    buttons->addWidget(ok_);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(day_);
    layout->addWidget(noSamples_);
    layout->addSpacing(8);
    layout->addWidget(prompt);
    layout->addLayout(thawRow);
    layout->addSpacing(8);
    layout->addLayout(buttons);
}

void zv_NewDayView::setDayText(const std::string& t) { day_->setText(text(t)); }
void zv_NewDayView::setSamplesText(const std::string& t) { noSamples_->setText(text(t)); }
void zv_NewDayView::setThawText(const std::string& t) { thawSamples_->setText(text(t)); }

void zv_NewDayView::setStepperRange(int64_t minimum, int64_t maximum, int64_t increment)
{
    // Setting up is not a change by the student.
    const QSignalBlocker quiet(stepper_);
    // setRange can move the current value into the new range and emit valueChanged; the blocker
    // above keeps that from reaching stepperDidChange.
    stepper_->setRange(clampToInt(minimum), clampToInt(maximum));
    stepper_->setSingleStep(clampToInt(increment));
}

void zv_NewDayView::setStepperValue(int64_t value)
{
    // Without the blocker, the controller's own setting would come straight back to it as a change
    // by the student.
    const QSignalBlocker quiet(stepper_);
    stepper_->setValue(clampToInt(value));
}

void zv_NewDayView::setStepperEnabled(bool enabled) { stepper_->setEnabled(enabled); }
void zv_NewDayView::setOKEnabled(bool enabled) { ok_->setEnabled(enabled); }
void zv_NewDayView::setOKTitle(const std::string& title) { ok_->setText(text(title)); }
// Puts keyboard focus on the stepper so its arrow keys work without a click first.
void zv_NewDayView::makeStepperFirstResponder() { stepper_->setFocus(Qt::OtherFocusReason); }
