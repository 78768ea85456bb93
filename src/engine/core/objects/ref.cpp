/*
 * Counts the holders of an anchor, the thing itself being one, and clears the target when the
 * thing dies, so that its remaining handles read as empty.
 */
#include "engine/core/objects/ref.h"

#include "engine/core/objects/type_name.h"

EmptyHandle::EmptyHandle(const std::type_info& wanted)
    : std::logic_error("An empty handle to " + typeName(wanted) + " was used")
{
}

void ref_detail::release(Anchor* anchor)
{
    if (--anchor->holders == 0)
        delete anchor;
}

void ref_detail::throwEmpty(const std::type_info& wanted)
{
    throw EmptyHandle(wanted);
}

Tracked::Tracked() : anchor_(ref_detail::hold(new ref_detail::Anchor{this})) {}

Tracked::Tracked(const Tracked& original)
    : anchor_(ref_detail::hold(original.anchor_->copy ? original.anchor_->copy : new ref_detail::Anchor))
{
    // An anchor prepared by `Stage::copy` may already have handles; they read as empty until this
    // line.
    anchor_->target = this;
}

Tracked::~Tracked()
{
    anchor_->target = nullptr;
    ref_detail::release(anchor_);
}
