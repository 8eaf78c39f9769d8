/*
 * Wraps a source that gives the text in pieces; with no source set, nextPiece returns empty, as at
 * the end of a text.
 */
#include "controls/text_view.h"

#include <utility>

namespace tirvo {

void TextView::setSource(Source source) {
    source_ = std::move(source);
    notify({.aspect = ControlChange::Aspect::Items});
}

std::string TextView::nextPiece(size_t maxBytes) {
    return source_ ? source_(maxBytes) : std::string();
}

}  // namespace tirvo
