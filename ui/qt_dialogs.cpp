/*
 * Implements the program's message, question, error and file dialogs with Qt. Each runs modally
 * over the widget that owner() returns. Message texts pass through withLineBreaks so CR breaks
 * show, and several captions come from CaptionTexts entries.
 */
#include "ui/qt_dialogs.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/text_table.h"
#include "ui/qt_text.h"

namespace tirvo::ui {

namespace {

// The active modal dialog comes first, so a box opened from a modal window stays over it; with
// neither a modal nor an active window, the box has no parent.
QWidget* owner() {
    if (QWidget* modal = QApplication::activeModalWidget()) {
        return modal;
    }
    return QApplication::activeWindow();
}

void showBox(QMessageBox::Icon icon, const QString& title, const std::string& text) {
    QMessageBox box(icon, title, withLineBreaks(text), QMessageBox::Ok, owner());
    box.exec();
}

}  // namespace

void QtDialogs::message(const std::string& text) {
    showBox(QMessageBox::NoIcon, toQt(CaptionTexts[0]), text);
}

void QtDialogs::typedMessage(MessageKind kind, const std::string& text) {
    switch (kind) {
        case MessageKind::Warning:
            showBox(QMessageBox::Warning, QStringLiteral("Warning"), text);
            break;
        case MessageKind::Information:
            showBox(QMessageBox::Information, QStringLiteral("Information"), text);
            break;
        case MessageKind::Error:
            showBox(QMessageBox::Critical, QStringLiteral("Error"), text);
            break;
    }
}

Answer QtDialogs::question(const std::string& text) {
    // A dialog of our own: a message box could not be closed without an answer.
    QDialog box(owner());
    box.setWindowTitle(toQt(CaptionTexts[15] + ":"));
    auto* layout = new QVBoxLayout(&box);
    auto* label = new QLabel(withLineBreaks(text), &box);
    layout->addWidget(label);
    auto* buttons = new QDialogButtonBox(&box);
    QPushButton* yes = buttons->addButton(toQt(CaptionTexts[30]), QDialogButtonBox::AcceptRole);
    QPushButton* no = buttons->addButton(toQt(CaptionTexts[29]), QDialogButtonBox::RejectRole);
    yes->setObjectName(QStringLiteral("YES"));
    no->setObjectName(QStringLiteral("NO"));
    layout->addWidget(buttons);
    // The answer stays Closed unless a button sets it; closing the box by Esc or the frame rejects
    // it without touching the answer.
    Answer answer = Answer::Closed;
    QObject::connect(yes, &QPushButton::clicked, &box, [&] {
        answer = Answer::Yes;
        // Both buttons accept, so the captured answer, not exec's result, tells Yes from No.
        box.accept();
    });
    QObject::connect(no, &QPushButton::clicked, &box, [&] {
        answer = Answer::No;
        box.accept();
    });
    box.exec();
    return answer;
}

ErrorChoice QtDialogs::errorBox(const std::string& text) {
    QMessageBox box(QMessageBox::Critical, toQt(CaptionTexts[0]),
                    withLineBreaks(text) +
                        QStringLiteral("\n\nPress OK to go on, or Abort to end the program."),
                    QMessageBox::Ok | QMessageBox::Abort, owner());
    // Enter picks OK; only Abort gives EndProgram.
    box.setDefaultButton(QMessageBox::Ok);
    return box.exec() == QMessageBox::Abort ? ErrorChoice::EndProgram : ErrorChoice::GoOn;
}

std::optional<std::string> QtDialogs::openFile(const std::string& title) {
    const QString path = QFileDialog::getOpenFileName(owner(), toQt(title));
    // An empty path means the chooser was cancelled.
    if (path.isEmpty()) {
        return std::nullopt;
    }
    return fromQt(path);
}

}  // namespace tirvo::ui
