/*
 * Keeps the running effects sorted by priority and feeds the output of one into the next.
 */
#include "presentation/effects/vfx_stack.h"

#include "engine/render/graphics.h"
#include "presentation/effects/vfx_options.h"

namespace Morvale::Halcyn::Presentation {

void VFXStack::OnWake() {
    options->vfxStack = this;
}

VFXStack::Entry* VFXStack::Find(const VFX* vfx) {
    const auto entry = std::ranges::find_if(allFX, [vfx](const Entry& each) { return each.vfx == vfx; });
    // The pointer goes into the vector, so an insertion or erasure may invalidate it.
    return vfx && entry != allFX.end() ? &*entry : nullptr;
}

void VFXStack::Add(VFX* vfx) {
    Entry* present = Find(vfx);
    if (!vfx || (present && !present->ending))
        return;
    if (present) {
        // If start 3 is ending and the effect returns as start 4, the late conclusion of 3 matches
        // no entry.
        present->start = ++starts;
        present->ending = false;
    } else {
        // Adding priority 5 to 1, 5, 8 gives a place before the present 5.
        const auto place = std::ranges::find_if(
            allFX, [vfx](const Entry& each) { return PriorityComparer::Compare(each.priority, vfx->priority) > 0; });
        allFX.insert(place, {vfx->priority, vfx, ++starts});
    }
    vfx->StartFX(*this);
}

void VFXStack::Remove(VFX* vfx) {
    Entry* entry = Find(vfx);
    if (!entry)
        return;
    // Marked before EndFX, which may conclude at once and erase this entry.
    entry->ending = true;
    vfx->EndFX(*this, [stack = Ref(*this), start = entry->start] {
        // The ending may outlast the stack.
        if (stack)
            std::erase_if(stack->allFX, [start](const Entry& each) { return each.start == start; });
    });
}

void VFXStack::OnRenderImage(const RenderTexturePtr& source, const RenderTexturePtr& destination) {
    RenderTexturePtr current = source;
    for (const Entry& entry : allFX) {
        const auto temporary = RenderTexture::Make(source->Size());
        entry.vfx->Render(current, temporary);
        current = temporary;
    }
    Graphics::Copy(current, destination);
}

} // namespace Morvale::Halcyn::Presentation
