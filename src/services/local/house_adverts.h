#pragma once

#include "engine/core/objects/object.h"
#include "services/providers.h"

namespace ui {
class Box;
class Text;
}

namespace services {

/// The game's own advert: a card that runs for a few seconds, and can be skipped.
class HouseAdverts : public AdvertProvider {
public:
    static constexpr float seconds = 6;

    Ref<Object> card; ///< Active exactly while the advert runs.
    Ref<ui::Box> progress;
    Ref<ui::Text> countdown;

    bool isSupported() const override { return true; }
    bool isInitialized() const override { return isInitialized_; }
    void initialize(const std::string&, bool) override { isInitialized_ = true; }
    bool isReady(std::string_view) const override { return isInitialized_ && !isShowing(); }
    bool isShowing() const override { return card->isActiveSelf(); }
    void show(std::string_view placement, std::function<void(Result)> onResult) override;

    /// The skip button's action.
    void skip() { finish(Result::Skipped); }

    void update() override;

private:
    void finish(Result result);

    std::function<void(Result)> onResult_;
    float shownFor_ = 0;
    bool isInitialized_ = false;
};

}
