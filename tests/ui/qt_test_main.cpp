#include <gtest/gtest.h>

#include <QApplication>
#include <QString>
#include <cstdlib>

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
    // Window tests never need a display.
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) {
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    }
    qtHandler = qInstallMessageHandler(failOnSelectionWarning);
    QApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
