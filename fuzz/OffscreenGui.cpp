// A QGuiApplication for fuzz targets, kept alive for the whole run.
#include "OffscreenGui.h"

#include <QByteArray>
#include <QGuiApplication>

namespace kilu {

void StartOffscreenGui()
{
    static int argc = 1;
    static char name[] = "kilu-fuzz";
    static char* argv[] = {name, nullptr};
    // Never destroyed: tearing Qt down while the fuzzer's exit handlers run buys nothing.
    static QGuiApplication* app = nullptr;
    if (app != nullptr)
        return;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    app = new QGuiApplication(argc, argv);
}

}  // namespace kilu
