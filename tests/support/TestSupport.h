// What the window tests share: a scripted Prompter, a quiet log, board clicks, the build's program directory.
#pragma once

#include "platform/Prompter.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QList>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <QtTest>

namespace kilutest {

// Answers questions from a queue (No when it runs dry) and records what the window asked.
class ScriptedPrompter : public kilu::Prompter {
  public:
    QList<bool> answers;
    QStringList questions;
    QStringList told;
    int beeps = 0;

    bool ask(const QString& text, kilu::PromptIcon) override
    {
        questions << text;
        return answers.isEmpty() ? false : answers.takeFirst();
    }
    void tell(const QString& text) override { told << text; }
    void beep() override { ++beeps; }
};

// The offscreen platform notes every fixed-size window and every raised one; those notices say
// nothing about the game.
inline QtMessageHandler& PreviousLogHandler()
{
    static QtMessageHandler handler = nullptr;
    return handler;
}
inline void DropSizeHintNotice(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (!message.contains(QLatin1String("propagateSizeHints")) &&
        !message.contains(QLatin1String("does not support raise")))
        PreviousLogHandler()(type, context, message);
}
// For initTestCase: windows closed by one test do not end the run, and the log stays quiet.
inline void PrepareWindowTests()
{
    QApplication::setQuitOnLastWindowClosed(false);
    // Qt Test puts its own handler back when a class's run ends, so each class installs the filter.
    PreviousLogHandler() = qInstallMessageHandler(DropSizeHintNotice);
}

// Where a press on the main board picture addresses cell (c, r).
inline QPoint CellPoint(int c, int r)
{
    return QPoint(30 + 25 * c + 12, 30 + 25 * r + 12);
}

inline void Click(QWidget* widget, QPoint at, Qt::MouseButton button = Qt::LeftButton)
{
    QTest::mouseClick(widget, button, Qt::NoModifier, at);
}

// A window that exists and is on the screen.
inline bool Shown(const QWidget* window)
{
    return window && window->isVisible();
}

// Where the build puts the program and the files that ship beside it: CTest says so, and a test
// program started by hand looks beside its own directory.
inline QString BuiltProgramDir()
{
    const QString dir = qEnvironmentVariable("KILU_BIN_DIR");
    return dir.isEmpty() ? QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../bin")) : dir;
}

}  // namespace kilutest
