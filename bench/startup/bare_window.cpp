// The yardstick for the program's start: a bare Qt main window with a menu bar and nothing
// else, built the same way and timed the same way.
#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QMainWindow window;
    // The titles of the program's own menu bar, one entry in each menu.
    for (const char* title : {"Project", "Methods of Analysis", "Retrieval", "Working on Codes",
                              "Tables", "Linkages", "QCA/Implicants", "Memos", "Tools", "Help"}) {
        QMenu* menu = window.menuBar()->addMenu(QString::fromLatin1(title));
        menu->addAction(QStringLiteral("Entry"));
    }
    window.resize(430, 440);
    window.show();
    return application.exec();
}
