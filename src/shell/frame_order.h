#pragma once

/// The order in which kinds of component are updated; every other kind follows, in the order it was made.
/// A component takes its place with `static constexpr auto updateOrder = UpdateOrder::Ball;`.
enum class UpdateOrder {
    Log = -100,
    Game,
    Gestures,
    SlidingPanels, ///< Before `Soccer`, since a panel's exit signal lives for one of its steps.
    ScreenManager,
    Soccer,
    Ball, ///< Before the footballers, so that a kick has switched their capsules off before physics runs.
    Footballers,
};

/// The order in which kinds of component are created and started; every other kind follows.
enum class StartOrder {
    Log = -100,
    Game,
    Soccer,
    Sliders,
    ScreenManager,
    Tutorial,
};
