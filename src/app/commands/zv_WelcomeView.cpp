/*
 * The welcome panel's dialog and its registration with zv_WelcomeController. The flag's
 * initialiser installs a factory that builds this view under the default panel parent; the
 * constructor lays the panel out with the shared opening layout and the plan of the work, and adds
 * an OK button that reports to the controller, which decides when the panel stops.
 */
#include "commands/zv_WelcomeView.h"

#include "commands/zv_OpeningLayout.h"
#include "session/zv_QtText.h"

#include <QDialogButtonBox>
#include <QPushButton>

namespace {
// The lambda runs once, as this file's statics are initialised, so the factory is in place without
// any call from elsewhere.
const bool registered = [] {
    zv_WelcomeController::viewFactory() = [](zv_WelcomeController& controller) {
        return std::make_unique<zv_WelcomeView>(controller, zv_PanelDialog::defaultParent());
    };
    return true;
}();
} // namespace

zv_WelcomeView::zv_WelcomeView(zv_WelcomeController& controller, QWidget* parent)
    : zv_PanelDialog(parent), controller_(controller)
{
    setObjectName(QStringLiteral("zv_WelcomeController"));
    setWindowTitle(zv_Tr("Zymvera"));
    QDialogButtonBox* buttons = zv_OpeningLayout::build(
        this, zv_Tr("Your laboratory is ready"),
        zv_Tr("<p>This is how your work will go:</p>"
              "<ol>"
              "<li><b>Choose an enzyme group.</b> The program makes an unknown enzyme of that "
              "group and tells you the concentration of its stock solution.</li>"
              "<li><b>Plan and make runs.</b> At the bench, type the volume of enzyme solution, "
              "the pH and the concentrations of substrate and inhibitor, then press Go. Repeat "
              "makes another run under the same conditions.</li>"
              "<li><b>Analyse.</b> Once you have at least five runs, find the precision of your "
              "measurements, Km and Vmax from a kinetic analysis, and a pH profile.</li>"
              "</ol>"
              "<p>If you are not sure what to do next, choose <i>What next?</i> from the Help "
              "menu.</p>"));

    // The box's accepted signal is not connected, so OK does not close the dialog itself; only the
    // controller's OKButtonClicked acts on it.
    ok_ = buttons->addButton(zv_Tr("OK"), QDialogButtonBox::AcceptRole);
    ok_->setObjectName(QStringLiteral("OKButton"));
    ok_->setDefault(true);
    connect(ok_, &QPushButton::clicked, this, [this] { controller_.OKButtonClicked(); });
}

void zv_WelcomeView::setOKTitle(const std::string& title)
{
    ok_->setText(zv_QStr(title));
    // Focus moves to the renamed button so the keyboard acts on it at once.
    ok_->setFocus(Qt::OtherFocusReason);
}
