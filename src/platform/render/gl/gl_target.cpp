/*
 * Builds a framebuffer whose attachments depend on the target's kind, and rebuilds all of it when
 * the size changes. Resize must succeed before BindForDrawing, since until then the framebuffer
 * name is 0, which is the default framebuffer. A rebuild replaces the texture, so names fetched
 * earlier through Texture or Framebuffer do not outlive it.
 */
#include "platform/render/gl/gl_target.h"

#include <epoxy/gl.h>

#include <string>

namespace tank {

GlTarget::~GlTarget() { Release(); }

void GlTarget::Release() {
    if (_framebuffer) glDeleteFramebuffers(1, &_framebuffer);
    if (_texture) glDeleteTextures(1, &_texture);
    if (_depth) glDeleteRenderbuffers(1, &_depth);
    // Zeroed names make a second Release do nothing and tell Resize that there is no target.
    _framebuffer = _texture = _depth = 0;
    _size = {0, 0};
}

Status GlTarget::Resize(glm::ivec2 size) {
    // The framebuffer is tested too, because a new target already has the size 0 x 0 without
    // owning anything.
    if (size == _size && _framebuffer) return Status::Success();
    Release();
    // Set after Release, which resets the size.
    _size = size;
    glGenFramebuffers(1, &_framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glGenTextures(1, &_texture);
    glBindTexture(GL_TEXTURE_2D, _texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);

    if (_kind == Kind::ShadowDepth) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size.x, size.y, 0, GL_DEPTH_COMPONENT, GL_FLOAT, nullptr);
        // Linear filtering of a comparison gives 2 × 2 soft edges for free; outside the map is lit.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
        // A lookup passes when its depth is at most the stored one: 0.5 against a stored 0.6
        // counts as lit.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_BORDER);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_BORDER);
        // A border depth of 1 lets every reference depth up to 1 pass.
        const float lit[4] = {1.0f, 1.0f, 1.0f, 1.0f};
        glTexParameterfv(GL_TEXTURE_2D, GL_TEXTURE_BORDER_COLOR, lit);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, _texture, 0);
        // There is no colour attachment, so drawing and reading colour are turned off for this
        // framebuffer.
        glDrawBuffer(GL_NONE);
        glReadBuffer(GL_NONE);
    } else {
        const bool hdr = _kind == Kind::HdrColourAndDepth;
        glTexImage2D(GL_TEXTURE_2D, 0, hdr ? GL_RGBA16F : GL_RGBA8, size.x, size.y, 0, GL_RGBA,
                     hdr ? GL_HALF_FLOAT : GL_UNSIGNED_BYTE, nullptr);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _texture, 0);
        // The depth here is only tested against while drawing, never sampled, so a renderbuffer is
        // enough.
        if (hdr) {
            glGenRenderbuffers(1, &_depth);
            glBindRenderbuffer(GL_RENDERBUFFER, _depth);
            glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size.x, size.y);
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, _depth);
        }
    }
    // The check applies to the framebuffer bound now, so it comes before unbinding.
    const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (status == GL_FRAMEBUFFER_COMPLETE) return Status::Success();
    // Dropping the failed target also clears the size, so a repeated call with the same size tries
    // again instead of returning success early.
    Release();
    return Error{"framebuffer of " + std::to_string(size.x) + "x" + std::to_string(size.y) + " is incomplete (status " +
                 std::to_string(status) + ")"};
}

void GlTarget::BindForDrawing() const {
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    // The viewport is context state, not part of the framebuffer, so it is set with each bind.
    glViewport(0, 0, _size.x, _size.y);
}

}  // namespace tank
