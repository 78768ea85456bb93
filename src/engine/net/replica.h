#pragma once

#include "engine/core/objects/object.h"
#include "engine/net/wire.h"

#include <functional>
#include <tuple>

/// Objects that the host makes, which then also appear on the guest and follow the host's.
namespace net {

/// Marks such an object, and carries whatever state it shares.
class Replica : public Component {
public:
    /// The same on both devices.
    std::uint32_t id = 0;

    /// Writes the whole state, or what has changed since the last writing; returns whether there was anything.
    virtual bool OnSerialize(Writer&, bool /*forceAll*/) { return false; }
    /// Reads the rest of a message that holds what `OnSerialize` wrote. A bad one throws and changes nothing.
    virtual void OnDeserialize(Reader& reader, bool /*initialState*/) { reader.finish(); }
};

/// A replica whose state is the fields that `State::fields()` ties together, and that `State::check()` vouches for.
/// The host simply assigns them. A change travels as a mask with a bit for each field, then the fields that differ.
template <class State>
class Synced : public Replica, public State {
public:
    bool OnSerialize(Writer& writer, bool forceAll) override
    {
        State& state = *this;
        std::uint32_t mask = 0;
        forEachField(state, sent_,
                     [&](std::uint32_t bit, auto& now, auto& before) { mask |= forceAll || now != before ? bit : 0; });
        if (!forceAll)
            writer.packed(mask);
        forEachField(state, sent_, [&](std::uint32_t bit, auto& now, auto& before) {
            if (mask & bit)
                write(writer, before = now);
        });
        return mask != 0;
    }

    void OnDeserialize(Reader& reader, bool initialState) override
    {
        State next = *this;
        const std::uint32_t mask = initialState ? ~0u : reader.packed();
        forEachField(next, next, [&](std::uint32_t bit, auto& field, auto&) {
            if (mask & bit)
                read(reader, field);
        });
        reader.finish();
        next.check();
        static_cast<State&>(*this) = std::move(next);
    }

private:
    template <class Visitor>
    static void forEachField(State& first, State& second, Visitor visit)
    {
        [&]<std::size_t... index>(std::index_sequence<index...>)
        {
            (visit(1u << index, std::get<index>(first.fields()), std::get<index>(second.fields())), ...);
        }
        (std::make_index_sequence<std::tuple_size_v<decltype(first.fields())>>());
    }

    static void write(Writer& writer, int value) { writer.packed(value); }
    static void write(Writer& writer, bool value) { writer.flag(value); }
    static void write(Writer& writer, const std::string& value) { writer.text(value); }
    template <class Enum>
    static void write(Writer& writer, Enum value)
    {
        writer.int32(static_cast<std::int32_t>(value));
    }

    static void read(Reader& reader, int& value) { value = static_cast<int>(reader.packed()); }
    static void read(Reader& reader, bool& value) { value = reader.flag(); }
    static void read(Reader& reader, std::string& value) { value = reader.text(); }
    template <class Enum>
    static void read(Reader& reader, Enum& value)
    {
        value = static_cast<Enum>(reader.int32());
    }

    State sent_;
};

/// Beside a `Replica`: carries the object's position and rotation to the guest.
class SyncedPose : public Component {
public:
    /// Between two sendings the guest's object goes on at its last velocity. It runs `lead` seconds ahead of the
    /// host's, which makes up for the lag of whatever eases after it.
    explicit SyncedPose(float sendInterval, float lead = 0) : sendInterval_(sendInterval), lead_(lead) {}

    /// On the host, once a frame: writes the pose and returns true when it is due and there is news.
    bool write(Writer& writer);
    /// On the guest.
    void read(Reader& reader);
    void coast();
    /// Where the host last said it was.
    Vec3 reportedPosition() const { return known_.position; }

private:
    struct Pose {
        Vec3 position, velocity;
        Quat rotation = maths::noRotation;

        bool operator==(const Pose&) const = default;
    };

    float sendInterval_;
    float lead_;
    Pose known_;
    float age_ = 0;
};

/// Says how an object of that kind, which must carry a `Replica`, is made on either device, and how many of them a
/// guest accepts.
void defineKind(int kind, int most, std::function<Object&()> make);

/// On the host: makes one. It reaches the guest at the end of the frame, with whatever has been set by then.
Object& spawn(int kind);
/// On the guest: from now on, makes and moves objects as the host says.
void followHost();
/// Destroys every such object of this device.
void destroySpawned();

/// The frame's work: the host's news goes out; the guest's objects move on.
void sendReplicas();
void coastReplicas();

}
