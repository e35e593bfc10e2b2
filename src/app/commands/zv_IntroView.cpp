/*
 * Builds the opening panel's dialog and wires its Help and OK buttons to the intro controller. The
 * controller's view factory is set during static initialisation, before any controller asks for a
 * view, so the controller gets this Qt panel.
 */
#include "commands/zv_IntroView.h"

#include "commands/zv_OpeningLayout.h"
#include "session/zv_QtText.h"

#include <QDialogButtonBox>
#include <QPushButton>

namespace {
// Runs during static initialisation; the bool only gives the lambda somewhere to run.
const bool registered = [] {
    zv_IntroController::viewFactory() = [](zv_IntroController& controller) {
        return std::make_unique<zv_IntroView>(controller, zv_PanelDialog::defaultParent());
    };
    return true;
}();
} // namespace

zv_IntroView::zv_IntroView(zv_IntroController& controller, QWidget* parent)
    : zv_PanelDialog(parent), controller_(controller)
{
    setObjectName(QStringLiteral("zv_IntroController"));
    setWindowTitle(zv_Tr("Zymvera"));
    QDialogButtonBox* buttons = zv_OpeningLayout::build(
        this, zv_Tr("Hello, and welcome to Zymvera!"),
        zv_Tr("<p>Zymvera is a laboratory in your computer for learning enzyme kinetics.</p>"
              "<p>You will be given an unknown enzyme and a small frozen stock of it. Over a few "
              "working days you plan and carry out assays, then work out the enzyme's "
              "Michaelis constant, its maximal rate, how precise your measurements are and how "
              "the rate depends on pH.</p>"
              "<p>Time, like enzyme, is limited: every assay and every analysis takes time on the "
              "laboratory clock, so think before you pipette.</p>"));

    auto* help = buttons->addButton(zv_Tr("Help"), QDialogButtonBox::HelpRole);
    help->setObjectName(QStringLiteral("HelpButton"));
    // Not auto-default, so Return still means OK while Help has the focus.
    help->setAutoDefault(false);
    ok_ = buttons->addButton(zv_Tr("OK"), QDialogButtonBox::AcceptRole);
    ok_->setObjectName(QStringLiteral("OKButton"));
    ok_->setDefault(true);
    // The focus moves to Help before the controller is told of the click.
    connect(help, &QPushButton::clicked, this, [this, help] {
        help->setFocus(Qt::OtherFocusReason);
        controller_.HelpButtonClicked();
    });
    connect(ok_, &QPushButton::clicked, this, [this] { controller_.OKButtonClicked(); });
}

void zv_IntroView::setOKTitle(const std::string& title)
{
    // The focus moves to OK along with its new title, so the renamed button is the one the
    // keyboard is on.
    ok_->setText(zv_QStr(title));
    ok_->setFocus(Qt::OtherFocusReason);
}
