// The game: sets up the application, shows the main window and runs until it closes.
#include "draw/BuiltinPictures.h"
#include "mainwindow/TMainForm.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    // The name the desktop shows for the program; unlike a display name it is not added to captions.
    QApplication::setApplicationName(QStringLiteral("キルー ZUVAD16.EXE"));
    QApplication::setWindowIcon(kilu::MakeWindowIcon());

    // Its questions come in message boxes over the window, and its remarks from a clock-seeded generator.
    kilu::TMainForm form;
    form.show();
    return QApplication::exec();
}
