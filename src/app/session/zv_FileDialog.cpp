#include "session/zv_FileDialog.h"

#include "session/zv_QtDialogServices.h"
#include "session/zv_QtText.h"

#include <QFileDialog>
#include <QPointer>

std::deque<QString>& zv_FileDialog::nextAnswers()
{
    static std::deque<QString> answers;
    return answers;
}

int& zv_FileDialog::requests()
{
    static int count = 0;
    return count;
}

void zv_FileDialog::setNextAnswer(const std::optional<QString>& answer)
{
    nextAnswers().push_back(answer ? (answer->isNull() ? QString(QLatin1String("")) : *answer) : QString());
}

void zv_FileDialog::clearNextAnswers()
{
    nextAnswers().clear();
}

QString zv_FileDialog::suffix()
{
    return QStringLiteral("zvb_mac");
}

namespace {
std::optional<QString> choose(QWidget* parent, bool saving)
{
    ++zv_FileDialog::requests();
    auto& queued = zv_FileDialog::nextAnswers();
    if (!queued.empty()) {
        const QString answer = queued.front();
        queued.pop_front();
        if (answer.isNull()) return std::nullopt;
        return answer;
    }
    if (zv_QtDialogServices::quitting()) return std::nullopt;

    QPointer<QFileDialog> panel = new QFileDialog(parent);
    panel->setWindowTitle(saving ? zv_Tr("Save Session") : zv_Tr("Load Session"));
    panel->setNameFilter(zv_Tr("Zymvera sessions (*.zvb_mac)"));
    panel->setAcceptMode(saving ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    panel->setFileMode(saving ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    panel->setDefaultSuffix(zv_FileDialog::suffix());
    const bool accepted = panel->exec() == QDialog::Accepted;
    std::optional<QString> answer;
    if (panel) {
        if (accepted && !panel->selectedFiles().isEmpty()) answer = panel->selectedFiles().front();
        delete panel;
    }
    return answer;
}
} // namespace

std::optional<QString> zv_FileDialog::getSaveFileName(QWidget* parent)
{
    return choose(parent, true);
}

std::optional<QString> zv_FileDialog::getOpenFileName(QWidget* parent)
{
    return choose(parent, false);
}
