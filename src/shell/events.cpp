/*
 * Keeps handlers in a shared list, copied only when it changes during a broadcast, so a handler
 * may subscribe or unsubscribe from within one. A handler removed midway can still be called in
 * that round, so what it captured must live until then.
 */
#include "shell/events.h"

#include <algorithm>

void Event::subscribe(const void* owner, std::function<void()> handler)
{
    listToChange().push_back({owner, std::move(handler)});
}

void Event::unsubscribe(const void* owner)
{
    List& list = listToChange();
    // For owners A, B, A this finds the third entry; `base()` points one past it, hence the
    // `prev`.
    const auto latest = std::ranges::find(list.rbegin(), list.rend(), owner, &Subscription::owner);
    if (latest != list.rend())
        list.erase(std::prev(latest.base()));
}

void Event::broadcast() const
{
    if (const std::shared_ptr<const List> running = subscriptions_) {
        for (const Subscription& subscription : *running)
            subscription.handler();
    }
}

// A broadcast in progress shares the list, and keeps it as it was.
Event::List& Event::listToChange()
{
    if (!subscriptions_)
        subscriptions_ = std::make_shared<List>();
    else if (subscriptions_.use_count() > 1)
        subscriptions_ = std::make_shared<List>(*subscriptions_);
    return *subscriptions_;
}
