#include <gtest/gtest.h>

#include <QGuiApplication>

#include "render/qt_env.h"

// Every suite runs with a Qt application, offscreen unless the environment says otherwise, so
// that fonts and painting work without a display.
int main(int argc, char** argv)
{
    render::prepareQtEnvironment(true);
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
