/*
 * Keeps a list of offscreen framebuffers, each tied by a weak pointer to the render texture it
 * serves. Acquire looks an entry up or builds it, Find only looks, and Prune drops entries whose
 * texture has expired. The list owns the GL objects through plain ids, so Target can be copied
 * freely but only Free releases them.
 */
#include "engine/render/desktop/RenderTargets.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/render/RenderTexture.h"

namespace engine::gl {

RenderTargets::~RenderTargets() {
    for (Target& t : targets_) Free(t);
}

void RenderTargets::Free(Target& t) {
    if (t.framebuffer) glDeleteFramebuffers(1, &t.framebuffer);
    if (t.color) glDeleteTextures(1, &t.color);
    if (t.depthStencil) glDeleteRenderbuffers(1, &t.depthStencil);
    t.framebuffer = t.color = t.depthStencil = 0;
}

// An expired entry never matches, even if a new texture sits at the old address.
const RenderTargets::Target* RenderTargets::Find(const RenderTexture* texture) const {
    if (!texture) return nullptr;
    for (const Target& t : targets_)
        if (t.framebuffer && !t.texture.expired() && t.texture.lock().get() == texture) return &t;
    return nullptr;
}

// The returned pointer aims into the vector: a later Acquire that adds an entry, or a Prune, can
// invalidate it.
RenderTargets::Target* RenderTargets::Acquire(const std::shared_ptr<const RenderTexture>& texture) {
    if (!texture) return nullptr;
    for (Target& t : targets_)
        if (!t.texture.expired() && t.texture.lock() == texture) return t.framebuffer ? &t : nullptr;
    Target t;
    t.texture = texture;
    t.width = texture->width();
    t.height = texture->height();
    // The caller's framebuffer is bound again after the build, so creating a target doesn't
    // redirect drawing.
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    glGenTextures(1, &t.color);
    glBindTexture(GL_TEXTURE_2D, t.color);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, t.width, t.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glGenRenderbuffers(1, &t.depthStencil);
    glBindRenderbuffer(GL_RENDERBUFFER, t.depthStencil);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, t.width, t.height);
    glGenFramebuffers(1, &t.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, t.framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, t.color, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, t.depthStencil);
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, GLuint(previous));
    glBindRenderbuffer(GL_RENDERBUFFER, 0);
    glBindTexture(GL_TEXTURE_2D, 0);
    if (!complete) {
        // Kept without a framebuffer, so the warning comes once per texture.
        Log::Warning(fmt::format("The driver refuses an offscreen picture of {} x {}; its camera draws nothing",
                                 t.width, t.height));
        Free(t);
        targets_.push_back(t);
        return nullptr;
    }
    targets_.push_back(t);
    return &targets_.back();
}

void RenderTargets::Prune() {
    auto gone = std::remove_if(targets_.begin(), targets_.end(), [](Target& t) {
        if (!t.texture.expired()) return false;
        // Freed inside the predicate because remove_if overwrites dropped entries while closing
        // the gaps, which would lose their ids.
        Free(t);
        return true;
    });
    targets_.erase(gone, targets_.end());
}

}  // namespace engine::gl
