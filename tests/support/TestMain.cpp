// The main of every test executable: one application object, then each registered class in turn.
#include "support/TestRegistry.h"

#include <QtTest>

#if defined(KILU_TEST_WIDGETS)
#include <QApplication>
using TestApplication = QApplication;
#else
#include <QCoreApplication>
using TestApplication = QCoreApplication;
#endif

int kilutest::RunRegisteredTests(int argc, char** argv)
{
    int failed = 0;
    for (const TestFactory& make : RegisteredTests()) {
        const std::unique_ptr<QObject> test = make();
        if (QTest::qExec(test.get(), argc, argv) != 0)
            ++failed;
    }
    return failed;
}

int main(int argc, char** argv)
{
    TestApplication app(argc, argv);
    QTEST_SET_MAIN_SOURCE_PATH
    return kilutest::RunRegisteredTests(argc, argv) == 0 ? 0 : 1;
}
