/*
 * Sets the picture name and the stretch flag, notifying listeners only on real changes.
 */
#include "controls/image.h"

namespace tirvo {

void Image::setPicture(const std::string& picture) {
    assign(picture_, picture);
}

void Image::setStretch(bool stretch) {
    assign(stretch_, stretch);
}

}  // namespace tirvo
