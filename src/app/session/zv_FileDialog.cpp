/*
 * Shows the open and save panels for session files and the save panel for exported copies, each
 * returning the chosen path or nothing when cancelled. Every request first goes through
 * takeQueued. That step counts the request and takes a queued test answer, or answers cancelled
 * while the program is quitting, and only when neither applies is a panel built. runPanel shows a
 * panel modally and then deletes it.
 */
#include "session/zv_FileDialog.h"

#include "session/zv_QtDialogServices.h"
#include "session/zv_QtText.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QPointer>

// A function-local static, so the queue is shared by every panel and lasts until it is cleared.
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
    // nullopt is stored as a null text, the mark of a cancelled panel. A chosen but null text
    // becomes an empty, non-null one, so it is not read as a cancel.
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
// The queued answer for tests, if any: true with `answer` set (nothing for a cancelled panel).
bool takeQueued(std::optional<QString>& answer)
{
    // Counted even when a real panel follows, so requests covers every panel asked for.
    ++zv_FileDialog::requests();
    auto& queued = zv_FileDialog::nextAnswers();
    if (!queued.empty()) {
        const QString next = queued.front();
        queued.pop_front();
        if (next.isNull())
            answer = std::nullopt;
        else
            answer = next;
        return true;
    }
    // While the program quits, no panel opens and each request answers as if cancelled.
    if (zv_QtDialogServices::quitting()) {
        answer = std::nullopt;
        return true;
    }
    return false;
}

std::optional<QString> runPanel(QPointer<QFileDialog> panel)
{
    const bool accepted = panel->exec() == QDialog::Accepted;
    std::optional<QString> answer;
    // The QPointer is null if the panel was deleted while exec ran; then there is no answer and
    // nothing to delete.
    if (panel) {
        if (accepted && !panel->selectedFiles().isEmpty()) answer = panel->selectedFiles().front();
        delete panel;
    }
    return answer;
}

QString filterFor(const QString& extension)
{
    if (extension == QLatin1String("pdf")) return zv_Tr("PDF documents (*.pdf)");
    if (extension == QLatin1String("svg")) return zv_Tr("SVG drawings (*.svg)");
    if (extension == QLatin1String("png")) return zv_Tr("PNG images (*.png)");
    if (extension == QLatin1String("csv")) return zv_Tr("CSV files (*.csv)");
    // Extensions without a named kind get a bare pattern, "txt" giving "*.txt".
    return QStringLiteral("*.") + extension;
}

std::optional<QString> choose(QWidget* parent, bool saving, const QString& suggested = {})
{
    std::optional<QString> queued;
    if (takeQueued(queued)) return queued;

    QPointer<QFileDialog> panel = new QFileDialog(parent);
    panel->setWindowTitle(saving ? zv_Tr("Save Session") : zv_Tr("Load Session"));
    panel->setNameFilter(zv_Tr("Zymvera sessions (*.zvb_mac)"));
    panel->setAcceptMode(saving ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // Opening allows only an existing file; saving accepts a new name.
    panel->setFileMode(saving ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    panel->setDefaultSuffix(zv_FileDialog::suffix());
    if (!suggested.isEmpty()) {
        const QFileInfo file(suggested);
        panel->setDirectory(file.absolutePath());
        panel->selectFile(file.fileName());
    }
    return runPanel(panel);
}
} // namespace

std::optional<QString> zv_FileDialog::getExportFileName(QWidget* parent, const QString& title,
                                                        const QStringList& extensions)
{
    std::optional<QString> queued;
    if (takeQueued(queued)) return queued;

    QPointer<QFileDialog> panel = new QFileDialog(parent);
    panel->setWindowTitle(title);
    QStringList filters;
    for (const QString& extension : extensions) filters << filterFor(extension);
    panel->setNameFilters(filters);
    panel->setAcceptMode(QFileDialog::AcceptSave);
    panel->setFileMode(QFileDialog::AnyFile);
    if (!extensions.isEmpty()) panel->setDefaultSuffix(extensions.front());
    // A name without an ending takes the kind chosen in the panel.
    QObject::connect(panel.data(), &QFileDialog::filterSelected, panel.data(),
                     [panel, filters, extensions](const QString& filter) {
                         const auto at = filters.indexOf(filter);
                         // The lambda holds a QPointer, so a signal arriving after the panel is
                         // gone does nothing.
                         if (panel && at >= 0) panel->setDefaultSuffix(extensions.at(at));
                     });
    return runPanel(panel);
}

std::optional<QString> zv_FileDialog::getSaveFileName(QWidget* parent, const QString& suggested)
{
    return choose(parent, true, suggested);
}

std::optional<QString> zv_FileDialog::getOpenFileName(QWidget* parent)
{
    return choose(parent, false);
}
