/*
 * Forwards work on objects to the single `Stage` and adds lookup by path and the change of scenes.
 * A scene is a stored author function: `beginLoading` notes its index, `allowActivation` queues
 * the switch, and `loadScene` destroys the old objects and then builds the new ones.
 */
#include "engine/core/objects/stage.h"

#include "engine/core/clocks.h"
#include "engine/core/frame.h"
#include "engine/core/log.h"
#include "engine/core/objects/stage_state.h"
#include "engine/core/objects/type_name.h"

#include <map>
#include <optional>

namespace stage {
namespace {

std::map<int, std::function<void()>> sceneAuthors;
std::optional<int> loadingScene;
bool mayActivate = false;
double sceneLoadTime = 0;

// Searches depth first and skips an inactive object with its whole branch. A name match whose
// child path is absent or inactive does not end the search: its children and later siblings are
// still tried.
Ref<Object> findActive(const std::vector<Object*>& objects, std::string_view name, std::string_view childPath)
{
    for (Object* object : objects) {
        if (!object->isActive())
            continue;
        if (object->name == name) {
            const Ref<Object> found = childPath.empty() ? object : object->tryChild(childPath);
            if (found && found->isActive())
                return found;
        }
        if (Ref<Object> found = findActive(object->children(), name, childPath))
            return found;
    }
    return {};
}

}

Object& create(std::string name)
{
    return Stage::instance().create(std::move(name), nullptr, false);
}

Object& createTemplate(std::string name)
{
    return Stage::instance().create(std::move(name), nullptr, true);
}

Object& copy(const Object& original, Object* parent)
{
    return Stage::instance().copy(original, parent);
}

void destroy(const Ref<Object>& object)
{
    Stage::instance().doom(object);
}

Ref<Object> find(std::string_view path)
{
    Ref<Object> found = tryFind(path);
    if (!found)
        reportMissing(path);
    return found;
}

Ref<Object> tryFind(std::string_view path)
{
    const std::size_t slash = path.find('/');
    // "Door/Handle/Knob" splits into "Door" and "Handle/Knob"; without a slash the whole path is
    // the name and the child path is empty.
    return findActive(roots(), path.substr(0, slash), slash == path.npos ? "" : path.substr(slash + 1));
}

void reportMissing(std::string_view what)
{
    const std::string text = fmt::format("Missing scene object: {}", what);
    logging::noteDefect(text);
    logging::write(logging::Type::Warning, text);
}

void reportMissing(const Object& object, const std::type_info& component)
{
    reportMissing(fmt::format("the {} of {}", typeName(component), object.path()));
}

const std::vector<Object*>& roots()
{
    return Stage::instance().roots();
}

void build(const std::function<void()>& author)
{
    Stage::instance().build(author);
}

void defineScene(int index, std::function<void()> author)
{
    sceneAuthors[index] = std::move(author);
}

void loadScene(int index)
{
    Stage::instance().destroyScene(false);
    // Set before the build, so that components created by it already measure from the new scene.
    // The index must have been defined, or `at` throws.
    sceneLoadTime = clocks::elapsed();
    build(sceneAuthors.at(index));
}

void beginLoading(int index)
{
    loadingScene = index;
    mayActivate = false;
}

void allowActivation()
{
    // Repeated calls queue the switch once, and a call with no scene requested does nothing.
    if (!loadingScene || std::exchange(mayActivate, true))
        return;
    // The request is cleared before `loadScene` runs, so `isLoading` is already false while the
    // new scene is built.
    frame::beforeNext([] { loadScene(*std::exchange(loadingScene, std::nullopt)); });
}

bool isLoading()
{
    return loadingScene.has_value();
}

void keepAcrossScenes(Object& root)
{
    Stage::instance().keepAcrossScenes(root);
}

float secondsSinceSceneLoad()
{
    return static_cast<float>(clocks::elapsed() - sceneLoadTime);
}

void pause(bool paused)
{
    Stage::instance().broadcast("onPause", [paused](Component& component) { component.onPause(paused); });
}

void quit()
{
    // Every live component hears `onQuit` before anything is destroyed, kept objects included.
    Stage::instance().broadcast("onQuit", &Component::onQuit);
    Stage::instance().destroyScene(true);
}

}
