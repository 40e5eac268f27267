// Metafiles are drawn with fonts, which need a GUI application (offscreen: no display), and are
// converted by the picture helper of this build.
#include <QGuiApplication>

#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("ZALEN_PICTURE_HELPER", ZALEN_PICTURE_HELPER);
    QGuiApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
