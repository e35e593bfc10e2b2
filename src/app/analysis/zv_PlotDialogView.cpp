/*
 * Builds the on-screen dialog for a zv_PlotDialogController. The view passes each button press,
 * the close control and Escape to the controller, and the controller calls back through the View
 * overrides to set the OK title, redraw, print, preview or export. install registers a factory, so
 * the controller creates this view itself. The plot widget asks the controller for a fresh drawing
 * at its current size on every paint. Printing, preview and export use the print copy that the
 * controller passes in.
 */
#include "analysis/zv_PlotDialogView.h"

#include "analysis/zv_PlotPreview.h"
#include "analysis/zv_PlotPrinter.h"
#include "analysis/zv_PlotWidget.h"
#include "analysis/zv_VerticalLabel.h"
#include "bench/zv_ExportDisplayList.h"
#include "session/zv_QtText.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

void zv_PlotDialogView::install()
{
    // Each call of the factory builds a new view for the controller it is given, parented to the
    // panel dialogs' default parent at that moment.
    zv_PlotDialogController::viewFactory() = [](zv_PlotDialogController& c) {
        return std::make_unique<zv_PlotDialogView>(c, zv_PanelDialog::defaultParent());
    };
}

// controller_ and the plot's producer both hold the controller by reference, so the controller
// must outlive this view.
zv_PlotDialogView::zv_PlotDialogView(zv_PlotDialogController& controller, QWidget* parent)
    : zv_PanelDialog(parent), controller_(controller),
      plot_(new zv_PlotWidget([&controller](float w, float h) { return controller.drawPlot(w, h, false); }, this)),
      yAxisLabel_(new zv_VerticalLabel(zv_QStr(zv_PlotDialogController::yAxisTitle()), this)),
      helpButton_(new QPushButton(this)), OKButton_(new QPushButton(this))
{
    setObjectName(QString::fromStdString(controller.interfaceName()));
    setWindowTitle(zv_Tr(controller.title()));
    yAxisLabel_->setObjectName(QStringLiteral("yAxisLabel"));
    plot_->setObjectName(QStringLiteral("plotView"));
    plot_->setFocusPolicy(Qt::TabFocus);
    plot_->setAccessibleName(windowTitle());

    auto* plotRow = new QHBoxLayout;
    plotRow->setSpacing(0);
    plotRow->addWidget(yAxisLabel_);
    plotRow->addWidget(plot_, 1);

    setUpButton(helpButton_, zv_Tr("Help"), "helpButton", [this] {
        helpButton_->setFocus();
        controller_.helpButtonPressed();
    });
    setUpButton(OKButton_, zv_Tr("OK"), "OKButton", [this] { controller_.OKButtonPressed(); });
    // Export, Print Preview and Print are created only when the controller can print; otherwise
    // their pointers stay null, and the loops below skip them.
    if (controller.canPrint()) {
        exportButton_ = new QPushButton(this);
        setUpButton(exportButton_, zv_Tr("Export..."), "exportButton", [this] { controller_.exportButtonPressed(); });
        exportButton_->setAccessibleDescription(zv_Tr("Saves the plot as a PDF, SVG or PNG file."));
        previewButton_ = new QPushButton(this);
        setUpButton(previewButton_, zv_Tr("Print Preview..."), "previewButton",
                    [this] { controller_.previewButtonPressed(); });
        printButton_ = new QPushButton(this);
        setUpButton(printButton_, zv_Tr("Print..."), "printButton", [this] { controller_.printButtonPressed(); });
    }
    // Return always means OK, whichever button has the focus: no other action is taken unasked.
    for (QPushButton* b : {helpButton_, exportButton_, previewButton_, printButton_})
        if (b) b->setAutoDefault(false);
    OKButton_->setDefault(true);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(plotRow, 1);
    layout->addLayout(buttonRow(helpButton_, {exportButton_, previewButton_, printButton_, OKButton_}));
    // Reading order: the plot, then the buttons from left to right.
    QWidget* previous = plot_;
    // The casts give the list a single element type; null buttons are skipped, so the tab chain
    // links only the buttons that exist.
    for (QWidget* b : {static_cast<QWidget*>(helpButton_), static_cast<QWidget*>(exportButton_),
                       static_cast<QWidget*>(previewButton_), static_cast<QWidget*>(printButton_),
                       static_cast<QWidget*>(OKButton_)}) {
        if (!b) continue;
        setTabOrder(previous, b);
        previous = b;
    }
    resize(600, 740);
}

void zv_PlotDialogView::setOKTitle(const std::string& title) { OKButton_->setText(zv_QStr(title)); }

void zv_PlotDialogView::setNeedsDisplay()
{
    // The description is renewed on each redraw so that a screen reader reads the current plot;
    // update only schedules a repaint, which calls the producer again.
    plot_->setAccessibleDescription(zv_QStr(controller_.plotDescription()));
    plot_->update();
}

void zv_PlotDialogView::printPlot(const zv_DisplayList& printCopy) { zv_PrintPlot(printCopy, this); }

bool zv_PlotDialogView::previewPlot(const zv_DisplayList& printCopy) { return zv_PreviewPlot(printCopy, this); }

bool zv_PlotDialogView::exportPlot(const zv_DisplayList& copy, const std::string& path,
                                   zv_PlotDialogController::ExportFormat format)
{
    const QString file = zv_QStr(path);
    switch (format) {
    case zv_PlotDialogController::ExportFormat::PDF: return zv_ExportDisplayListPdf(copy, file);
    case zv_PlotDialogController::ExportFormat::SVG: return zv_ExportDisplayListSvg(copy, file);
    // PNG is rendered at 2 pixels per point: a copy of 300 by 400 points becomes an image of 600
    // by 800 pixels.
    case zv_PlotDialogController::ExportFormat::PNG: return zv_ExportDisplayListPng(copy, file, 2.0);
    }
    // Reached only for a format value outside the three cases, which is reported as a failure.
    return false;
}

void zv_PlotDialogView::runModal()
{
    // The plot first: a screen reader then reads its description at once. Return still means
    // OK, the dialog's default button.
    plot_->setFocus();
    runPanel();
}

void zv_PlotDialogView::stopModal() { stopPanel(); }

void zv_PlotDialogView::closeControlUsed() { controller_.OKButtonPressed(); }

void zv_PlotDialogView::escapePressed() { controller_.OKButtonPressed(); }
