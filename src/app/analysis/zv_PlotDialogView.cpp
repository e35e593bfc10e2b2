#include "analysis/zv_PlotDialogView.h"

#include "analysis/zv_PlotPrinter.h"
#include "analysis/zv_PlotWidget.h"
#include "analysis/zv_VerticalLabel.h"
#include "session/zv_QtText.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const char* titleFor(const std::string& interfaceName)
{
    if (interfaceName == "zv_KinResController") return ZV_TEXT_NOOP("Zymvera: Kinetic Analysis");
    if (interfaceName == "zv_KinExamController") return ZV_TEXT_NOOP("Zymvera: Kinetic Analysis - Points Above 50 Km");
    return ZV_TEXT_NOOP("Zymvera: pH Profile");
}

const bool registered = [] {
    zv_PlotDialogView::install();
    return true;
}();

}  // namespace

void zv_PlotDialogView::install()
{
    zv_PlotDialogController::viewFactory() = [](zv_PlotDialogController& c) {
        return std::make_unique<zv_PlotDialogView>(c, zv_PanelDialog::defaultParent());
    };
}

zv_PlotDialogView::zv_PlotDialogView(zv_PlotDialogController& controller, QWidget* parent)
    : zv_PanelDialog(parent), controller_(controller),
      plot_(new zv_PlotWidget([&controller](float w, float h) { return controller.drawPlot(w, h, false); }, this)),
      yAxisLabel_(new zv_VerticalLabel(zv_QStr(zv_PlotDialogController::yAxisTitle()), this)),
      helpButton_(new QPushButton(this)), OKButton_(new QPushButton(this))
{
    (void)registered;
    setObjectName(QString::fromStdString(controller.interfaceName()));
    setWindowTitle(zv_Tr(titleFor(controller.interfaceName())));
    yAxisLabel_->setObjectName(QStringLiteral("yAxisLabel"));

    auto* plotRow = new QHBoxLayout;
    plotRow->setSpacing(0);
    plotRow->addWidget(yAxisLabel_);
    plotRow->addWidget(plot_, 1);

    helpButton_->setText(zv_Tr("Help"));
    helpButton_->setObjectName(QStringLiteral("helpButton"));
    connect(helpButton_, &QPushButton::clicked, this, [this] {
        helpButton_->setFocus();
        controller_.helpButtonPressed();
    });
    OKButton_->setText(zv_Tr("OK"));
    OKButton_->setObjectName(QStringLiteral("OKButton"));
    OKButton_->setDefault(true);
    connect(OKButton_, &QPushButton::clicked, this, [this] { controller_.OKButtonPressed(); });
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(helpButton_);
    buttons->addStretch();
    if (controller.canPrint()) {
        printButton_ = new QPushButton(zv_Tr("Print..."), this);
        printButton_->setObjectName(QStringLiteral("printButton"));
        connect(printButton_, &QPushButton::clicked, this, [this] { controller_.printButtonPressed(); });
        buttons->addWidget(printButton_);
    }
    buttons->addWidget(OKButton_);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(plotRow, 1);
    layout->addLayout(buttons);
    resize(600, 740);
}

void zv_PlotDialogView::setOKTitle(const std::string& title) { OKButton_->setText(zv_QStr(title)); }

void zv_PlotDialogView::setNeedsDisplay() { plot_->update(); }

void zv_PlotDialogView::printPlot(const zv_DisplayList& printCopy) { zv_PrintPlot(printCopy, this); }

void zv_PlotDialogView::runModal()
{
    OKButton_->setFocus();
    runPanel();
}

void zv_PlotDialogView::stopModal() { stopPanel(); }

void zv_PlotDialogView::closeControlUsed() { controller_.OKButtonPressed(); }
