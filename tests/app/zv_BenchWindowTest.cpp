/*
 * Exercises the bench window by itself, with no program session behind it. Controls are found by
 * their object names. Labels trim each line of the text they are given, yet return that text
 * exactly. Boxes, the Go and Repeat buttons and focus are driven through the window's own methods.
 * Closing the window emits its closed signal once.
 */
#include "session/zv_BenchWindow.h"
#include "bench/zv_GraphView.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>

#include <gtest/gtest.h>

TEST(BenchWindow, HasTheRunControlsUnderTheirOutletNames)
{
    zv_BenchWindow window;
    // Lookup is by objectName, so renaming a widget breaks these lookups.
    for (const char* name : {"Vol_box", "pH_box", "Substrate_box", "Inhibitor_box"})
        EXPECT_NE(window.findChild<QLineEdit*>(QLatin1String(name)), nullptr) << name;
    for (const char* name : {"Rate_label", "Run_label", "Vol_remaining_label", "Clock_Label"})
        EXPECT_NE(window.findChild<QLabel*>(QLatin1String(name)), nullptr) << name;
    for (const char* name : {"Go_button", "Repeat_button"})
        EXPECT_NE(window.findChild<QPushButton*>(QLatin1String(name)), nullptr) << name;
    EXPECT_NE(window.graphView(), nullptr);
    // The minimum size must be exactly 700×450.
    EXPECT_EQ(window.minimumSize(), QSize(700, 450));
}

TEST(BenchWindow, LabelsShowTheCoreTextsLineByLineAndGiveThemBackUnchanged)
{
    zv_BenchWindow window;
    // Each line is trimmed and "\r\n" becomes "\n" on screen, while labelText returns the original
    // string with its spaces and carriage returns.
    const std::string clock = "  Simulation time:  \r\n  9:00  \r\n  Monday (day 1)  ";
    window.setLabelText(zv_Label::Clock, clock);
    EXPECT_EQ(window.label(zv_Label::Clock)->text(), QStringLiteral("Simulation time:\n9:00\nMonday (day 1)"));
    EXPECT_EQ(window.labelText(zv_Label::Clock), clock);

    window.setLabelText(zv_Label::VolRemaining, "Enzyme \r\nSolution Remaining: \r\n 480 µL");
    EXPECT_EQ(window.label(zv_Label::VolRemaining)->text(), QStringLiteral("Enzyme\nSolution Remaining:\n480 µL"));
    window.setLabelText(zv_Label::Rate, "");
    EXPECT_EQ(window.labelText(zv_Label::Rate), "");
}

TEST(BenchWindow, BoxesButtonsAndFocusFollowTheCore)
{
    zv_BenchWindow window;
    // The window is shown and activated before focus is set, because focus only moves within a
    // visible, active window.
    window.show();
    window.setBoxText(zv_Box::Substrate, "0.5");
    EXPECT_EQ(window.box(zv_Box::Substrate)->text(), QStringLiteral("0.5"));
    EXPECT_EQ(window.boxText(zv_Box::Substrate), "0.5");
    EXPECT_FALSE(window.isGoEnabled());
    EXPECT_FALSE(window.isRepeatEnabled());
    window.setGoEnabled(true);
    window.setRepeatEnabled(true);
    EXPECT_TRUE(window.goButton()->isEnabled());
    EXPECT_TRUE(window.repeatButton()->isEnabled());
    window.activateWindow();
    window.makeFirstResponder(zv_Box::pH);
    EXPECT_EQ(window.focusWidget(), window.box(zv_Box::pH));
}

TEST(BenchWindow, ClosingTheWindowAsksTheProgramToEnd)
{
    zv_BenchWindow window;
    // The spy counts emissions, so the window must emit closed exactly once for a single close.
    QSignalSpy closed(&window, &zv_BenchWindow::closed);
    window.show();
    window.close();
    EXPECT_EQ(closed.count(), 1);
}
