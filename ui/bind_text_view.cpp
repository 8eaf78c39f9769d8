#include <QObject>
#include <QPlainTextEdit>
#include <QString>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>
#include <string>

#include "controls/text_view.h"
#include "ui/control_binders.h"

namespace tirvo::ui {

namespace {

// A piece takes a few milliseconds to lay out, so that the window stays responsive while a
// report of many megabytes comes in.
constexpr size_t kPieceBytes = size_t{256} << 10;

// Takes the text from the model a piece at a time, one piece each turn of the event loop.
// The first piece is there at once, so that the window never opens empty.
class TextLoader : public QObject {
public:
    TextLoader(TextView& model, QPlainTextEdit& widget, Binding& binding)
        : QObject(binding.context()), model_(model), widget_(widget), binding_(binding) {
        next_.setSingleShot(true);
        next_.setInterval(0);
        QObject::connect(&next_, &QTimer::timeout, this, [this] { step(); });
    }

    void restart() {
        next_.stop();
        widget_.clear();
        lineBreakHeld_ = false;
        step();
    }

private:
    void step() {
        std::string bytes;
        bool read = false;
        // A file that fails half-way shows the error box once and keeps what came in.
        binding_.invoke([&] {
            bytes = model_.nextPiece(kPieceBytes);
            read = true;
        });
        if (!read || bytes.empty()) {
            return;
        }
        QString piece = QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
        piece.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        piece.replace(QChar('\r'), QChar('\n'));
        // The break after the last line opens no empty line; which line is last shows only
        // when the text is complete, so each piece's final break waits for the next piece.
        if (lineBreakHeld_) {
            piece.prepend(QChar('\n'));
        }
        lineBreakHeld_ = piece.endsWith(QChar('\n'));
        if (lineBreakHeld_) {
            piece.chop(1);
        }
        QTextCursor cursor(widget_.document());
        cursor.movePosition(QTextCursor::End);
        cursor.insertText(piece);
        next_.start();
    }

    TextView& model_;
    QPlainTextEdit& widget_;
    Binding& binding_;
    QTimer next_;
    bool lineBreakHeld_ = false;
};

}  // namespace

bool bindTextView(Control& control, QObject& target, Binding& binding) {
    auto* model = dynamic_cast<TextView*>(&control);
    auto* widget = qobject_cast<QPlainTextEdit*>(&target);
    if (model == nullptr || widget == nullptr) {
        return false;
    }
    bindCommon(*model, *widget, binding);
    widget->setReadOnly(true);
    widget->setUndoRedoEnabled(false);
    auto* loader = new TextLoader(*model, *widget, binding);
    loader->restart();
    binding.listen(*model, [loader](const ControlChange& change) {
        if (change.aspect == ControlChange::Aspect::Items) {
            loader->restart();
        }
    });
    return true;
}

}  // namespace tirvo::ui
