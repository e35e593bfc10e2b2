#include "session/zv_BenchWindow.h"

#include "bench/zv_EnzController.h"
#include "bench/zv_GraphView.h"
#include "bench/zv_Layer.h"
#include "session/zv_AppDelegate.h"
#include "session/zv_AppIcon.h"
#include "session/zv_HelpKey.h"
#include "session/zv_QtText.h"

#include <QCloseEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {
// The bench controller exists once start-up has created the workers.
zv_EnzController* benchController()
{
    return app ? app->ec.get() : nullptr;
}
} // namespace

zv_BenchWindow::zv_BenchWindow(QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("benchWindow"));
    setWindowTitle(zv_Tr("Zymvera"));
    zv_HelpKey::setAnchor(this, "bench");
    setWindowIcon(zv_AppIcon());
    // The graph needs room for its axes and labels.
    setMinimumSize(static_cast<int>(zv_BenchMinWidth), static_cast<int>(zv_BenchMinHeight));
    resize(900, 560);

    auto* central = new QWidget(this);
    auto* side = new QVBoxLayout;
    side->addWidget(makeConditions());
    side->addWidget(makeLaboratory());
    side->addStretch(1);

    graphView_ = new zv_GraphView(central);
    graphView_->setObjectName(QStringLiteral("graphView"));
    graphView_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    graphView_->setAccessibleName(zv_Tr(zv_Layer::graphName()));

    auto* layout = new QHBoxLayout(central);
    layout->addLayout(side, 0);
    layout->addWidget(graphView_, 1);
    setCentralWidget(central);
    menuBar(); // created now, so that the menus can be put in before the window shows

    setGoEnabled(false);
    setRepeatEnabled(false);
}

QLineEdit* zv_BenchWindow::makeBox(zv_Box which, const char* objectName)
{
    auto* edit = new QLineEdit;
    edit->setObjectName(QLatin1String(objectName));
    edit->setAlignment(Qt::AlignRight);
    edit->setMaximumWidth(90);
    connect(edit, &QLineEdit::textEdited, this, [] {
        if (zv_EnzController* ec = benchController()) ec->controlTextDidChange();
    });
    // Return in a box presses Go, or Repeat after a run (see eventFilter).
    edit->installEventFilter(this);
    boxes_[which] = edit;
    return edit;
}

QLabel* zv_BenchWindow::makeLabel(zv_Label which, const char* objectName)
{
    auto* label = new QLabel;
    label->setObjectName(QLatin1String(objectName));
    label->setTextFormat(Qt::PlainText);
    // An empty label is hidden, keeping its room: shown empty, a screen reader would give it
    // the name of the group around it.
    QSizePolicy policy = label->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    label->setSizePolicy(policy);
    label->hide();
    labels_[which] = label;
    return label;
}

QWidget* zv_BenchWindow::makeConditions()
{
    auto* group = new QGroupBox(zv_Tr("Conditions of the next run"));
    auto* grid = new QGridLayout(group);
    struct Row {
        zv_Box box;
        const char* name;
        const char* caption;
        const char* unit;
        const char* tip;
    };
    const Row rows[] = {
        {zv_Box::Vol, "Vol_box", ZV_TEXT_NOOP("Enzyme solution"), ZV_TEXT_NOOP("µL"),
         ZV_TEXT_NOOP("Volume of today's thawed enzyme solution for the run: at least 5 µL")},
        {zv_Box::pH, "pH_box", ZV_TEXT_NOOP("pH"), "", ZV_TEXT_NOOP("pH of the assay, from 4 to 10")},
        {zv_Box::Substrate, "Substrate_box", ZV_TEXT_NOOP("Substrate"), ZV_TEXT_NOOP("mM"),
         ZV_TEXT_NOOP("Substrate concentration, from 0 to 100 mM")},
        {zv_Box::Inhibitor, "Inhibitor_box", ZV_TEXT_NOOP("Inhibitor"), ZV_TEXT_NOOP("mM"),
         ZV_TEXT_NOOP("Inhibitor concentration: 0 for none")},
    };
    int r = 0;
    for (const Row& row : rows) {
        QLineEdit* edit = makeBox(row.box, row.name);
        edit->setToolTip(zv_Tr(row.tip));
        auto* caption = new QLabel(zv_Tr(row.caption));
        caption->setBuddy(edit);
        grid->addWidget(caption, r, 0);
        grid->addWidget(edit, r, 1);
        if (row.unit[0]) grid->addWidget(new QLabel(zv_Tr(row.unit)), r, 2);
        ++r;
    }

    go_ = new QPushButton(zv_Tr("Go"));
    go_->setObjectName(QStringLiteral("Go_button"));
    go_->setToolTip(zv_Tr("Make a run with the conditions above"));
    repeat_ = new QPushButton(zv_Tr("Repeat"));
    repeat_->setObjectName(QStringLiteral("Repeat_button"));
    repeat_->setToolTip(zv_Tr("Make another run with the same conditions"));
    connect(go_, &QPushButton::clicked, this, [] {
        if (zv_EnzController* ec = benchController()) ec->goPressed();
    });
    connect(repeat_, &QPushButton::clicked, this, [] {
        if (zv_EnzController* ec = benchController()) ec->repeatPressed();
    });
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(go_);
    buttons->addWidget(repeat_);
    grid->addLayout(buttons, r++, 0, 1, 3);

    QLabel* run = makeLabel(zv_Label::Run, "Run_label");
    QFont bold = run->font();
    bold.setBold(true);
    run->setFont(bold);
    grid->addWidget(run, r++, 0, 1, 3);

    QLabel* rate = makeLabel(zv_Label::Rate, "Rate_label");
    rate->setWordWrap(true);
    rate->setMinimumHeight(rate->fontMetrics().height() * 2);
    rate->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    rate->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QFont large = bold;
    large.setPointSizeF(large.pointSizeF() * 1.15);
    rate->setFont(large);
    grid->addWidget(rate, r++, 0, 1, 3);
    return group;
}

QWidget* zv_BenchWindow::makeLaboratory()
{
    auto* group = new QGroupBox(zv_Tr("Laboratory"));
    auto* column = new QVBoxLayout(group);
    QLabel* clock = makeLabel(zv_Label::Clock, "Clock_Label");
    QLabel* remaining = makeLabel(zv_Label::VolRemaining, "Vol_remaining_label");
    for (QLabel* label : {clock, remaining}) {
        label->setAlignment(Qt::AlignCenter);
        label->setFrameShape(QFrame::StyledPanel);
        label->setMinimumHeight(label->fontMetrics().height() * 3 + 8);
        column->addWidget(label);
    }
    return group;
}

std::string zv_BenchWindow::boxText(zv_Box which)
{
    return zv_StdStr(boxes_.at(which)->text());
}

void zv_BenchWindow::setBoxText(zv_Box which, const std::string& text)
{
    boxes_.at(which)->setText(zv_QStr(text));
}

std::string zv_BenchWindow::labelText(zv_Label which)
{
    const auto found = labelTexts_.find(which);
    return found == labelTexts_.end() ? std::string() : found->second;
}

void zv_BenchWindow::setLabelText(zv_Label which, const std::string& text)
{
    // The clock is set again at every minute it moves through; a label told what it already
    // shows would send a screen reader the same name over and over.
    QLabel* label = labels_.at(which);
    const QString shown = zv_LabelText(text);
    labelTexts_[which] = text;
    // The clock is set at every minute it moves through, thirty times in one handler of which
    // the student sees only the last. A label with a name of its own sends no event when its
    // text changes, so the name follows the text once the handler has returned: one change, not
    // thirty, reaches a screen reader.
    if (label->accessibleName().isEmpty() && !shown.isEmpty()) label->setAccessibleName(shown);
    if (label->text() != shown) label->setText(shown);
    label->setVisible(!text.empty());
    namesToFollow_.insert(which);
    if (namesToFollow_.size() == 1) QTimer::singleShot(0, this, [this] { followNames(); });
}

void zv_BenchWindow::followNames()
{
    for (zv_Label which : namesToFollow_) {
        QLabel* label = labels_.at(which);
        if (label->accessibleName() != label->text()) label->setAccessibleName(label->text());
    }
    namesToFollow_.clear();
}

bool zv_BenchWindow::isGoEnabled()
{
    return go_->isEnabled();
}

void zv_BenchWindow::setGoEnabled(bool enabled)
{
    go_->setEnabled(enabled);
}

bool zv_BenchWindow::isRepeatEnabled()
{
    return repeat_->isEnabled();
}

void zv_BenchWindow::setRepeatEnabled(bool enabled)
{
    repeat_->setEnabled(enabled);
}

QPushButton* zv_BenchWindow::returnButton() const
{
    const zv_EnzController* ec = benchController();
    switch (ec ? ec->returnButton() : zv_BenchButton::None) {
    case zv_BenchButton::Go: return go_;
    case zv_BenchButton::Repeat: return repeat_;
    case zv_BenchButton::None: break;
    }
    return nullptr;
}


bool zv_BenchWindow::eventFilter(QObject* watched, QEvent* event)
{
    // Return or Enter in an entry box presses Go for new conditions, or Repeat after a run whose
    // conditions stand. (The buttons are not marked as defaults: the mark changes their size,
    // and a change of layout in mid-run redraws the graph under its animation.) A key held down repeats its press, and each
    // press would be a run: only the press itself counts.
    if (event->type() == QEvent::KeyPress && qobject_cast<QLineEdit*>(watched)) {
        auto* key = static_cast<QKeyEvent*>(event);
        const Qt::KeyboardModifiers modifiers = key->modifiers();
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
            (modifiers == Qt::NoModifier || modifiers == Qt::KeypadModifier)) {
            if (!key->isAutoRepeat())
                if (zv_EnzController* ec = benchController()) ec->returnPressed();
            return true;
        }
    }
    if (event->type() == QEvent::FocusIn)
        for (const auto& [which, edit] : boxes_)
            if (edit == watched)
                if (zv_EnzController* ec = benchController()) ec->boxFocused(which);
    return QMainWindow::eventFilter(watched, event);
}

void zv_BenchWindow::makeFirstResponder(zv_Box which)
{
    QLineEdit* edit = boxes_.at(which);
    edit->setFocus(Qt::OtherFocusReason);
    edit->selectAll();
}

void zv_BenchWindow::restoreFocus(zv_Box which)
{
    boxes_.at(which)->setFocus(Qt::OtherFocusReason);
}

void zv_BenchWindow::closeEvent(QCloseEvent* event)
{
    if (mayClose_ && !mayClose_()) {
        event->ignore();
        return;
    }
    event->accept();
    emit closed();
}
