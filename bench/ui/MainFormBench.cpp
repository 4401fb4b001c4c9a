// How long the main window takes to come up, one step of a carried piece following the mouse, the
// switch to 300 % and the drawing of the glyphs and the window icon.
#include "draw/ButtonGlyphs.h"
#include "draw/ProgramIcons.h"
#include "mainwindow/TMainForm.h"
#include "platform/Picture.h"
#include "platform/Prompter.h"

#include <QApplication>
#include <QFile>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTest>

#include <benchmark/benchmark.h>

namespace {

class SilentPrompter : public kilu::Prompter {
  public:
    bool ask(const QString&, kilu::PromptIcon) override { return false; }
    void tell(const QString&) override {}
    void beep() override {}
};

// The offscreen platform notes every fixed-size window; that notice is not what is measured.
QtMessageHandler defaultHandler = nullptr;
void DropSizeHintNotice(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (!message.contains(QLatin1String("propagateSizeHints")))
        defaultHandler(type, context, message);
}

void Move(QWidget* widget, QPoint at)
{
    QMouseEvent move(QEvent::MouseMove, QPointF(at), QPointF(widget->mapToGlobal(at)), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
}

// Creating the window (pictures, controls, menus, settings read) until it has been painted once.
void BM_StartUpToShown(benchmark::State& state)
{
    QTemporaryDir dir;
    SilentPrompter prompter;
    for (auto _ : state) {
        kilu::TMainForm form(prompter, 1u, dir.path());
        form.show();
        QApplication::processEvents();
        benchmark::DoNotOptimize(form.game().state().PlayPhase);
    }
}
BENCHMARK(BM_StartUpToShown)->Unit(benchmark::kMillisecond);

// One pointer move while carrying the F piece: restore, save, compose and draw the sprite,
// with (repaint = 1) or without the window repainting the two touched rectangles.
void BM_DragStep(benchmark::State& state)
{
    QTemporaryDir dir;
    SilentPrompter prompter;
    kilu::TMainForm form(prompter, 1u, dir.path());
    form.show();
    QApplication::processEvents();
    auto* board = form.findChild<kilu::Picture*>(QStringLiteral("MainImg"));
    auto* palette = form.findChild<kilu::Picture*>(QStringLiteral("ImgPice"));
    QTest::mouseClick(board, Qt::LeftButton, {}, QPoint(67, 92));
    QTest::mouseClick(palette, Qt::LeftButton, {}, QPoint(15, 30 * 6 + 15));
    QTest::mouseClick(board, Qt::LeftButton, {}, QPoint(420, 240));
    QTest::mouseClick(board, Qt::LeftButton, {}, QPoint(420, 240));
    if (!form.game().carrying()) {
        state.SkipWithError("the piece was not picked up");
        return;
    }
    const bool repaint = state.range(0) != 0;
    int step = 0;
    for (auto _ : state) {
        Move(board, QPoint(100 + step % 150, 60 + (step * 7) % 100));
        if (repaint)
            QApplication::processEvents();
        ++step;
    }
}
BENCHMARK(BM_DragStep)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The switch from 100 % to 300 %: the controls laid out again and every picture and glyph drawn
// for the new zoom, until the window has been painted. The way back is not timed. The screen must
// hold the window at 300 % (main() gives the offscreen platform a large one).
void BM_ZoomTo300(benchmark::State& state)
{
    QTemporaryDir dir;
    SilentPrompter prompter;
    kilu::TMainForm form(prompter, 1u, dir.path());
    form.show();
    QApplication::processEvents();
    form.setZoom(300);
    if (form.shownZoom() != 300) {
        state.SkipWithError("the screen has no room for 300 %");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        form.setZoom(100);
        QApplication::processEvents();
        state.ResumeTiming();
        form.setZoom(300);
        QApplication::processEvents();
    }
}
BENCHMARK(BM_ZoomTo300)->Unit(benchmark::kMillisecond);

// What a first switch to a zoom draws of the tool buttons: every glyph in both looks at 300 %.
void BM_GlyphsDrawnAt300(benchmark::State& state)
{
    for (auto _ : state) {
        for (int k = 0; k <= static_cast<int>(kilu::ButtonGlyph::Eturan); ++k) {
            benchmark::DoNotOptimize(kilu::MakeGlyph(static_cast<kilu::ButtonGlyph>(k), 3.0));
            benchmark::DoNotOptimize(kilu::MakeDisabledGlyph(static_cast<kilu::ButtonGlyph>(k), 3.0));
        }
    }
}
BENCHMARK(BM_GlyphsDrawnAt300)->Unit(benchmark::kMillisecond);

// The window icon at every size the desktop is given, as the start draws it.
void BM_WindowIcon(benchmark::State& state)
{
    for (auto _ : state)
        for (const int size : kilu::AppIconSizes)
            benchmark::DoNotOptimize(kilu::MakeAppIcon(size));
}
BENCHMARK(BM_WindowIcon)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv)
{
    // A screen large enough for the window at 300 %.
    QTemporaryDir screens;
    QFile config(screens.filePath(QStringLiteral("screens.json")));
    if (config.open(QIODevice::WriteOnly))
        config.write(R"({"screens": [{"name": "big", "x": 0, "y": 0, "width": 2560, "height": 1600,
                         "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    config.close();
    qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config.fileName()).toLocal8Bit());
    QApplication app(argc, argv);
    defaultHandler = qInstallMessageHandler(DropSizeHintNotice);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
