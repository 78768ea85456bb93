/*
 * Keeps a table of shared objects by id on either device and carries their state and poses from
 * host to guest. On the host, `spawn` fills the table and `sendReplicas` turns each entry's news
 * into messages: first the whole object, later what has changed. On the guest, the handlers that
 * `followHost` sets fill the same table and look entries up in it, and `coastReplicas` moves the
 * objects between poses. A kind must be defined before an object of it is made.
 */
#include "engine/net/replica.h"

#include "engine/core/clocks.h"
#include "engine/core/objects/stage.h"
#include "engine/net/link.h"

#include <map>

namespace net {
namespace {

enum MessageId { spawnId = 1, stateId, poseId };

constexpr float furthest = 10000;
/// Anything faster has been put down somewhere else, and is not moving at all.
constexpr float fastest = 80;
/// How long past its due time a pose is still carried forward.
constexpr float grace = 0.1f;

struct Kind {
    int most;
    std::function<Object&()> make;
};

// An entry stays in the table when its object has gone, so the references are tested before use.
struct Spawned {
    int kind;
    Ref<Replica> replica;
    Ref<SyncedPose> pose;
    bool isAnnounced = false;
};

std::map<int, Kind> kinds;
std::map<std::uint32_t, Spawned> spawned;

Spawned& make(int kind, std::uint32_t id)
{
    const Object& object = kinds.at(kind).make();
    object.get<Replica>()->id = id;
    return spawned[id] = {kind, object.get<Replica>(), object.get<SyncedPose>()};
}

Spawned& addressee(Reader& body)
{
    const auto found = spawned.find(body.packed());
    require(found != spawned.end() && found->second.replica, "there is no such object");
    return found->second;
}

// All checks come before the object is made, so a refused message leaves nothing behind. With
// `most` at 3, a fourth entry of the kind is refused.
void receiveSpawn(Reader& body)
{
    const std::uint32_t id = body.packed();
    const auto kind = kinds.find(static_cast<int>(body.packed()));
    require(kind != kinds.end() && !spawned.contains(id), "it is of no known kind, or not new");
    const auto isOfKind = [&](const auto& entry) { return entry.second.kind == kind->first; };
    require(std::ranges::count_if(spawned, isOfKind) < kind->second.most, "there are enough of its kind");

    Replica& replica = *make(kind->first, id).replica;
    try {
        // The object exists before its state is read, so one with a bad state is switched off
        // before the complaint goes on.
        replica.OnDeserialize(body, true);
    } catch (const BadMessage&) {
        replica.object().setActive(false);
        throw;
    }
}

void receivePose(Reader& body)
{
    const Spawned& target = addressee(body);
    require(target.pose != nullptr, "the object does not move");
    target.pose->read(body);
}

void sendNews(std::uint32_t id, Spawned& entry)
{
    Writer state, pose;
    state.packed(id);
    // The announcement goes first, because the guest refuses state and poses for an id it does not
    // know.
    if (!std::exchange(entry.isAnnounced, true)) {
        entry.replica->OnSerialize(state.packed(entry.kind), true);
        send(spawnId, state);
    } else if (entry.replica->OnSerialize(state, false)) {
        send(stateId, state);
    }
    if (entry.pose && entry.pose->write(pose.packed(id)))
        send(poseId, pose);
}

}

bool SyncedPose::write(Writer& writer)
{
    age_ += clocks::frameTime();
    // Half a frame's allowance picks the frame nearest the due time: with 0.03 s frames and an
    // interval of 0.1, it sends at 0.09, not 0.12.
    if (age_ + clocks::frameTime() / 2 < sendInterval_)
        return false;

    // Over the whole interval: one frame's jolt, carried forward, would fling the guest's object far off.
    Pose now{object().position(), {}, object().rotation()};
    const Vec3 velocity = (now.position - known_.position) / std::exchange(age_, 0);
    if (length(velocity) <= fastest)
        now.velocity = velocity;
    // An object that stops is sent once more, with no velocity, since the pose sent last still had
    // one; after that it stays silent.
    if (now == known_)
        return false;

    known_ = now;
    writer.point(now.position).point(now.velocity).point(maths::toEuler(now.rotation));
    return true;
}

void SyncedPose::read(Reader& reader)
{
    // Braces evaluate from left to right, which keeps the order of `write`. Nothing is stored
    // until the whole message has proved good.
    const Pose next{reader.point(furthest), reader.point(fastest), maths::fromEuler(reader.point(360))};
    reader.finish();
    known_ = next;
    age_ = 0;
}

void SyncedPose::coast()
{
    // Reckoned from the last report each frame, so errors do not add up.
    object().setPosition(known_.position + known_.velocity * (std::min(age_, sendInterval_ + grace) + lead_));
    object().setRotation(known_.rotation);
    age_ += clocks::frameTime();
}

void defineKind(int kind, int most, std::function<Object&()> make)
{
    kinds[kind] = {most, std::move(make)};
}

Object& spawn(int kind)
{
    // The map is ordered, so its last key is the highest id.
    return make(kind, spawned.empty() ? 1 : spawned.rbegin()->first + 1).replica->object();
}

void followHost()
{
    setHandler(spawnId, receiveSpawn);
    setHandler(stateId, [](Reader& body) { addressee(body).replica->OnDeserialize(body, false); });
    setHandler(poseId, receivePose);
}

void destroySpawned()
{
    for (const auto& [id, entry] : std::exchange(spawned, {})) {
        if (entry.replica) {
            entry.replica->object().setActive(false);
            stage::destroy(entry.replica->object());
        }
    }
}

void sendReplicas()
{
    // While nobody is connected, `send` does nothing, yet `sendNews` would mark entries as
    // announced and a later guest would miss them.
    if (!isServer() || !isConnected())
        return;
    for (auto& [id, entry] : spawned) {
        if (entry.replica)
            sendNews(id, entry);
    }
}

void coastReplicas()
{
    if (!isClient())
        return;
    for (const auto& [id, entry] : spawned) {
        if (entry.pose)
            entry.pose->coast();
    }
}

}
