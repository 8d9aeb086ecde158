#include <gtest/gtest.h>

#include <QGuiApplication>

// Every suite runs with a Qt application, offscreen unless the environment says otherwise, so
// that fonts and painting work without a display.
int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
