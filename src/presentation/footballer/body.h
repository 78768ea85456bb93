#pragma once

#include "engine/core/objects/component.h"

#include <memory>
#include <vector>

namespace gfx {
class Mesh;
}

/// Sits beside the skinned renderer of a footballer's body, and holds the variants that tell team-mates apart.
class FootballerBody : public Component {
public:
    /// The renderer's materials.
    enum Slot { Kit, Skin, ShortsAndBoots };

    /// One haircut, as seen from near and from far.
    struct Variant {
        std::shared_ptr<gfx::Mesh> near, far;
    };

    explicit FootballerBody(std::vector<Variant> variants) : variants_(std::move(variants)) {}

    /// The same number always gives the same haircut.
    void chooseVariant(int number);
    /// From 1, the lightest, to 5; any other tone is 1.
    void setSkinTone(int tone);
    /// A body that is not detailed is drawn as from afar at any distance.
    void setDetailed(bool isDetailed);

private:
    void apply() const;

    std::vector<Variant> variants_;
    std::size_t chosen_ = 0;
    bool isDetailed_ = true;
};
