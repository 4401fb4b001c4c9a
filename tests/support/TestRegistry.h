// Test classes register themselves here, so that one executable runs every class of its folder.
#pragma once

#include <QObject>

#include <functional>
#include <memory>
#include <vector>

namespace kilutest {

using TestFactory = std::function<std::unique_ptr<QObject>()>;

inline std::vector<TestFactory>& RegisteredTests()
{
    static std::vector<TestFactory> tests;
    return tests;
}

struct TestRegistrar {
    explicit TestRegistrar(TestFactory factory) { RegisteredTests().push_back(std::move(factory)); }
};

// Runs every registered class with the command line; the number of classes that failed.
int RunRegisteredTests(int argc, char** argv);

}  // namespace kilutest

// Registers a QObject test class with the folder's test executable.
#define KILU_TEST(Class) static const kilutest::TestRegistrar Class##Registrar([] { return std::make_unique<Class>(); })
