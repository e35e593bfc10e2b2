#pragma once
// The open and save panels for session files, and the save panel for exported copies (plots,
// the run list). Tests queue the next panel's answer instead of showing it.

#include <QString>
#include <QStringList>

#include <deque>
#include <optional>

class QWidget;

class zv_FileDialog {
public:
    // The chosen file, or nothing when the student cancels.
    // The save panel starts in the folder of `suggested`, with its name, when one is given.
    static std::optional<QString> getSaveFileName(QWidget* parent, const QString& suggested = {});
    static std::optional<QString> getOpenFileName(QWidget* parent);
    // A file for an exported copy in one of these kinds (extensions without the dot, the first
    // offered first); the name gets the chosen kind's ending when the student gives none.
    static std::optional<QString> getExportFileName(QWidget* parent, const QString& title,
                                                    const QStringList& extensions);

    // The next panel is not shown but answered with this (nothing: cancelled).
    static void setNextAnswer(const std::optional<QString>& answer);
    static void clearNextAnswers();
    // Queued answers; a null text stands for a cancelled panel.
    static std::deque<QString>& nextAnswers();
    // How many panels were asked for (for tests).
    static int& requests();

    // The extension of session files, without the dot.
    static QString suffix();
};
