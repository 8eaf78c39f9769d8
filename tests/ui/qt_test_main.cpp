#include <gtest/gtest.h>

#include <QApplication>
#include <QString>
#include <cstdlib>
#include <string_view>

namespace {

QtMessageHandler qtHandler = nullptr;

// Qt only warns when a view is selected without a model: the selection is lost without a
// word, so the test that caused it fails.
void failOnSelectionWarning(QtMsgType type, const QMessageLogContext& context,
                            const QString& message) {
    if (message.startsWith(QStringLiteral("QItemSelectionModel:"))) {
        ADD_FAILURE() << "Qt warned: " << message.toStdString();
    }
    qtHandler(type, context, message);
}

}  // namespace

int main(int argc, char** argv) {
    // Window tests never need a display. Their screen is of 1024 x 768, the smallest the
    // windows must fit.
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    if (platform == nullptr || std::string_view(platform) == "offscreen") {
        setenv("QT_QPA_PLATFORM", "offscreen:configfile=" TIRVO_TEST_DATA_DIR "/screen.json", 1);
    }
    qtHandler = qInstallMessageHandler(failOnSelectionWarning);
    QApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
