#include <QPlainTextEdit>
#include <QStringList>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>
#include <memory>

#include "controls/memo.h"
#include "ui/control_binders.h"
#include "ui/qt_text.h"

namespace tirvo::ui {

namespace {

QString joined(const std::vector<std::string>& lines) {
    QStringList parts;
    parts.reserve(static_cast<qsizetype>(lines.size()));
    for (const auto& line : lines) {
        parts.append(toQt(line));
    }
    return parts.join(QChar('\n'));
}

// Appended and replaced lines are edited in place, so that a memo filled line by line
// does not lay out its whole text again at every line.
class MemoView {
public:
    MemoView(Memo& model, QPlainTextEdit& widget) : model_(model), widget_(widget) {}

    void showAll() {
        const QString text = joined(model_.Lines());
        if (widget_.toPlainText() != text) {
            widget_.setPlainText(text);
        }
        shown_ = model_.Count();
    }

    void show(const ControlChange& change) {
        const QSignalBlocker blocker(&widget_);
        if (change.aspect == ControlChange::Aspect::State) {
            if (widget_.isReadOnly() != model_.ReadOnly()) {
                widget_.setReadOnly(model_.ReadOnly());
            }
            return;
        }
        if (change.aspect != ControlChange::Aspect::Items) {
            return;
        }
        // A line break typed as a line separator makes blocks differ from lines.
        const bool linesAreBlocks = widget_.blockCount() == std::max(shown_, 1);
        if (linesAreBlocks && change.delta == 1 && change.row == shown_ &&
            shown_ + 1 == model_.Count()) {
            edit([&](QTextCursor& cursor) {
                cursor.movePosition(QTextCursor::End);
                if (shown_ > 0) {
                    cursor.insertBlock();
                }
                cursor.insertText(toQt(model_.line(change.row)));
            });
            ++shown_;
        } else if (linesAreBlocks && change.delta == 0 && change.row >= 0 && change.row < shown_ &&
                   shown_ == model_.Count()) {
            edit([&](QTextCursor& cursor) {
                const QTextBlock block = widget_.document()->findBlockByNumber(change.row);
                cursor.setPosition(block.position());
                cursor.setPosition(block.position() + block.length() - 1, QTextCursor::KeepAnchor);
                cursor.insertText(toQt(model_.line(change.row)));
            });
        } else {
            showAll();
        }
    }

private:
    // The program's edits are not the user's to undo; the undo history starts afresh, as
    // it does when the whole text is set.
    template <class F>
    void edit(F&& change) {
        QTextDocument* document = widget_.document();
        const bool undo = document->isUndoRedoEnabled();
        document->setUndoRedoEnabled(false);
        QTextCursor cursor(document);
        change(cursor);
        document->setUndoRedoEnabled(undo);
    }

    Memo& model_;
    QPlainTextEdit& widget_;
    int shown_ = 0;
};

}  // namespace

bool bindMemo(Control& control, QObject& target, Binding& binding) {
    auto* model = dynamic_cast<Memo*>(&control);
    auto* widget = qobject_cast<QPlainTextEdit*>(&target);
    if (model == nullptr || widget == nullptr) {
        return false;
    }
    bindCommon(*model, *widget, binding);
    auto view = std::make_shared<MemoView>(*model, *widget);
    {
        const QSignalBlocker blocker(widget);
        widget->setReadOnly(model->ReadOnly());
        view->showAll();
    }
    binding.listen(*model, [view](const ControlChange& change) { view->show(change); });
    // textChanged also follows the program's edits, but those run under a signal blocker.
    QObject::connect(widget, &QPlainTextEdit::textChanged, binding.context(),
                     [model, widget, &binding] {
                         binding.invoke([&] { model->userEdit(fromQt(widget->toPlainText())); });
                     });
    // Mouse events reach the viewport, not the frame around it.
    watchMouse(*widget->viewport(), binding,
               {.down = [model](MouseButton button, QPoint) { model->mouseDown(button); },
                .up = {},
                .doubleClick =
                    [model](MouseButton button, QPoint) {
                        if (button == MouseButton::Left) {
                            model->doubleClick();
                        }
                    }});
    return true;
}

}  // namespace tirvo::ui
