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

    setUpButton(helpButton_, zv_Tr("Help"), "helpButton", [this] {
        helpButton_->setFocus();
        controller_.helpButtonPressed();
    });
    setUpButton(OKButton_, zv_Tr("OK"), "OKButton", [this] { controller_.OKButtonPressed(); });
    OKButton_->setDefault(true);
    if (controller.canPrint()) {
        printButton_ = new QPushButton(this);
        setUpButton(printButton_, zv_Tr("Print..."), "printButton", [this] { controller_.printButtonPressed(); });
    }

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(plotRow, 1);
    layout->addLayout(buttonRow(helpButton_, {printButton_, OKButton_}));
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
