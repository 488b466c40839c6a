#include "platform/render/graphics.h"

namespace gravlin {

Graphics* Graphics::Current() {
    return nullptr;
}
Image Graphics::Read(const RenderTexture&) {
    return {};
}
int Graphics::Memory() const {
    return 0;
}

}  // namespace gravlin
